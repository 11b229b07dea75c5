#pragma once
// The room client as the game sees it: whether it is connected, who the local actor is, and
// leaving. The state is the current world's (a NetworkSystem), so two worlds in one process are
// two clients. Offline is the default: not connected, actor 0, not the master client.
namespace engine::net {

class LoopbackRoom;
class RoomClient;

class Network {
 public:
  /// Whether the client is connected to a room server; what game code asks before anything
  /// online.
  static bool IsConnected();
  /// Leaves the room and the server; nothing when offline. IsConnected is false afterwards.
  static void Disconnect();
  /// The local actor's number in the room; 0 offline.
  static int LocalActorNumber();
  /// Whether the local actor is the room's master client; false offline.
  static bool IsMasterClient();
  /// Joins the in-process room as a new actor (leaving an earlier room first).
  static void ConnectLoopback(LoopbackRoom& room);
  /// The current world's room client, for everything beyond these.
  static RoomClient& Client();
};

}  // namespace engine::net
