#pragma once
// One world's client of the room service: it connects to a server (in-process or over ENet)
// announcing the game version, matches into rooms through lobbies, keeps the room, its players
// and their properties, and carries the remote calls, per-tick streams and network
// instantiations of the world's network views. Everything that arrives is handled at the start of
// the next frame, so a handler never runs inside the sender's own call; the callbacks run then,
// in arrival order. Each world has its own client, so one process can hold several.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/net/client_transport.h"
#include "engine/net/room_callbacks.h"
#include "engine/net/room_types.h"
#include "engine/net/rpc_value.h"
#include "engine/runtime/world_system.h"

namespace engine {
class GameObject;
}

namespace engine::net {

class InProcessServer;
class LoopbackRoom;
class NetworkView;
struct NetMessage;

class RoomClient : public WorldSystem {
 public:
  explicit RoomClient(World& world) : world_(world) {}
  /// Leaves the room and closes the link.
  ~RoomClient() override;

  // --- Connection ---
  /// The version the handshake announces ("major.minor"); read when the link opens, so it may be
  /// set right after a connect call.
  std::string GameVersion;
  /// Per-tick state: how often a second the owned views' observed components are written.
  int serializationRate = 10;
  /// How often a second queued messages go out.
  int sendRate = 20;

  /// Where ConnectUsingSettings goes, for the whole process: a drivo-rooms at `host:port`
  /// (drivo --rooms), or by default the process's own in-process server.
  static void UseServer(const std::string& host, int port);
  static void UseInProcessServer();
  /// The process's in-process server (made on first use).
  static InProcessServer& ProcessServer();
  /// The process's lockstep slot (drivo --lockstep SLOT); -1, the default: real-time frames.
  static void UseLockstep(int slot);
  static int LockstepSlot();
  /// Connects as the settings above say (the game's connect); false (logged) when the address
  /// does not resolve. In lockstep the client starts in lockstep.
  bool ConnectUsingSettings();

  /// Connects to the in-process server (asynchronous: OnConnected and OnConnectedToMaster
  /// follow at a frame start). An earlier connection is closed first.
  void ConnectInProcess(InProcessServer& server);
  /// Connects to a drivo-rooms server at `host:port` over ENet; false (logged) when the address
  /// does not resolve.
  bool ConnectToServer(const std::string& host, int port);
  /// Connects over any link (tests, other transports).
  void ConnectWith(std::unique_ptr<ClientTransport> link);
  /// Joins the in-process room at once (connected, in the room); what tests and the offline
  /// build's single room use. An earlier connection is closed first.
  void Connect(LoopbackRoom& room);
  /// Leaves the room and closes the link; OnDisconnected(DisconnectByClientLogic) follows at the
  /// next frame start. Nothing when not connected.
  void Disconnect();
  /// Whether the link is up and the handshake passed (being "online").
  bool IsConnected() const;
  /// Connected and free to match (not joining or leaving).
  bool IsConnectedAndReady() const;
  ClientState State() const { return state_; }
  /// Why the last connection ended.
  DisconnectCause LastDisconnectCause() const { return lastCause_; }
  /// The server's clock in milliseconds, as of the handshake or the last refresh (0 offline).
  int ServerTimestamp() const { return serverTime_; }
  /// Asks the server for its clock; ServerTimestamp follows at a frame start.
  void RefreshServerTimestamp();

  // --- Lobbies and rooms ---
  /// Joins a lobby; its room list follows (OnRoomListUpdate) and updates as rooms change.
  void JoinLobby(const TypedLobby& lobby);
  void LeaveLobby();
  bool InLobby() const { return inLobby_; }
  /// Asks once for the rooms of a lobby (OnRoomListUpdate), on every server of the directory.
  void GetRoomList(const TypedLobby& lobby);
  /// Joins a random open room of `lobby` whose lobby properties hold `expected` and whose
  /// maximum is `maxPlayers` (0: any); OnJoinRandomFailed when none fits.
  bool JoinRandomRoom(const Properties& expected, std::uint8_t maxPlayers, const TypedLobby& lobby);
  /// Creates a room (empty name: the server names it) and joins it.
  bool CreateRoom(const std::string& name, const RoomOptions& options, const TypedLobby& lobby);
  /// Joins a room by name.
  bool JoinRoom(const std::string& name);
  /// Leaves the room; OnLeftRoom then OnConnectedToMaster follow. Players never stay inactive,
  /// so `becomeInactive` only documents the caller's wish.
  bool LeaveRoom(bool becomeInactive = false);
  bool InRoom() const { return room_.has_value(); }
  /// The room, or null outside one.
  const NetRoom* CurrentRoom() const { return room_ ? &*room_ : nullptr; }
  /// Sets room properties (merged); every player hears OnRoomPropertiesUpdate with the sender.
  bool SetRoomProperties(const Properties& changes);
  /// Opens or closes the room for joiners; shows or hides it in lobbies.
  bool SetRoomOpen(bool open);
  bool SetRoomVisible(bool visible);

  // --- Players ---
  /// The local player (actor 0 outside a room).
  const NetPlayer& LocalPlayer() const { return local_; }
  /// The players of the room in join order, the local one included; empty outside a room.
  const std::vector<NetPlayer>& PlayerList() const { return players_; }
  /// The room's player with that actor number, or null.
  const NetPlayer* FindPlayer(int actorNumber) const;
  /// The local player's nickname; set before or in a room (others hear it).
  const std::string& NickName() const { return local_.nickName; }
  void SetNickName(const std::string& nickname);
  /// The game-services id published when a room publishes user ids.
  void SetUserId(const std::string& userId) { local_.userId = userId; }
  /// Sets the local player's properties (merged; kept for the next room outside one).
  void SetLocalPlayerProperties(const Properties& changes);
  /// Sets another player's properties in the room (merged); false outside a room or for an
  /// actor not here. Every player hears OnPlayerPropertiesUpdate with the local player as sender.
  bool SetPlayerProperties(int actorNumber, const Properties& changes);
  /// 0 offline.
  int LocalActorNumber() const { return local_.actorNumber; }
  bool IsMasterClient() const;
  /// The room's master client (0 outside a room).
  int MasterActor() const { return room_ ? room_->masterClientId : 0; }
  /// Only the master client may hand the role on; false otherwise or for an actor not here.
  bool SetMasterClient(int actorNumber);

  // --- Listeners ---
  /// A listener hears every callback from the next frame start; added once.
  void AddCallbackTarget(RoomCallbacks& target);
  void RemoveCallbackTarget(RoomCallbacks& target);

  // --- Views, calls and instantiation ---
  /// Encodes a call on `view` and sends it; nothing offline. `targetActor` names the player of
  /// RpcTarget::Player. A call the format refuses (a limit broken) is logged and not sent.
  void Send(const NetworkView& view, const std::string& method, RpcTarget target, const std::vector<RpcValue>& args,
            int targetActor = 0);
  /// The prefab names remote players may instantiate here ("network prefabs"); others are
  /// refused with one log line.
  void SetNetworkPrefabs(std::vector<std::string> names) { prefabs_ = std::move(names); }
  const std::vector<std::string>& NetworkPrefabs() const { return prefabs_; }
  /// Makes a prefab of the list (loaded through Resources) owned by the local player, with a new
  /// view id, on every copy in the room (joiners too); null when not in a room or not listed.
  GameObject* Instantiate(const std::string& prefabName, const Vector3& position, const Quaternion& rotation);
  /// Destroys a network-instantiated object on every copy; only its owner or the master client.
  bool Destroy(GameObject& object);
  /// Asks the owner of `view` (the master client for a scene view the room holds) to hand it
  /// over; the owner hears OnOwnershipRequest and decides. Nothing outside a room.
  void RequestOwnership(const NetworkView& view);
  /// Hands `view` to another player (0: a scene view back to the room); only its owner, or the
  /// master client for the room's scene views. Every copy hears OnOwnershipTransfered; a refused
  /// transfer changes nothing and tells no one.
  void TransferOwnership(const NetworkView& view, int actorNumber);
  /// Views join and leave the world's table as they are made and freed.
  void AddView(NetworkView& view);
  void RemoveView(NetworkView& view);
  /// The view with that id, or null (the first one made when ids clash).
  NetworkView* FindView(int viewID) const;

  /// Handles what arrived: callbacks, calls, ticks, instantiations.
  void BeginFrame() override;
  /// The network tick: every view this client owns writes its observed components' state to the
  /// other actors, serializationRate times a second; queued messages go out.
  void LateFrame(float deltaTime) override;

 // --- Lockstep (drivo --lockstep) ---
  /// In lockstep, ticks travel reliably and frames wait for the server's go.
  void SetLockstep(bool on) { lockstep_ = on; }
  bool Lockstep() const { return lockstep_; }
  /// Tells the server the local slot ended the current lockstep frame.
  void EndLockstepFrame();
  /// In a room in lockstep: ends the frame and waits (polling the link, at most
  /// `timeoutSeconds` of real time) until every slot ended it; what arrives meanwhile is handled
  /// at the next frame start. True at once outside a room or out of lockstep; false on timeout.
  bool EndLockstepFrameAndWait(double timeoutSeconds);
  /// The last frame the server let start (0 before the first go).
  int LockstepFrame() const { return lockstepFrame_; }

 private:
  void Reset(DisconnectCause cause, bool notify);
  void LeaveRoomLocally();
  void SendMessage(const NetMessage& m, bool reliable);
  void Handle(const std::vector<std::uint8_t>& bytes);
  void HandleRpc(int sender, int viewID, const std::string& method, std::vector<RpcValue> args);
  GameObject* MakeNetworkObject(int owner, const std::string& prefabName, int viewID, const Vector3& position,
                                const Quaternion& rotation);
  void RefreshRoster();
  NetPlayer* MutablePlayer(int actor);
  template <class F>
  void Notify(F&& f);
  void Pump();

  World& world_;
  std::unique_ptr<ClientTransport> link_;
  ClientState state_ = ClientState::Disconnected;
  DisconnectCause lastCause_ = DisconnectCause::None;
  bool linkOpened_ = false;
  bool inLobby_ = false;
  bool notifying_ = false;
  bool lockstep_ = false;
  int lockstepFrame_ = 0;
  int slot_ = -1;  // the process's lockstep slot when the link was made
  int serverTime_ = 0;
  std::string autoJoin_;  // the loopback room to join once connected
  std::string ticket_;    // a place reserved on another server
  NetPlayer local_;
  std::optional<NetRoom> room_;
  std::vector<NetPlayer> players_;
  std::vector<NetPlayer> pendingPlayers_;
  std::vector<RoomInfo> roomList_;
  std::vector<DisconnectCause> disconnects_;
  std::vector<LinkEvent> held_;  // polled while waiting for a lockstep frame
  std::vector<RoomCallbacks*> listeners_;
  std::vector<NetworkView*> views_;
  std::vector<std::string> prefabs_;
  int nextViewIndex_ = 1;
  float sendClock_ = 0;
};

}  // namespace engine::net
