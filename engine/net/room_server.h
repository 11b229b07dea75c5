#pragma once
// The room service's core, under both transports: peers hand it their messages as bytes and it
// answers through one send function. It keeps rooms in lobbies, matches players into them (equal
// lobby properties, maximum and version; a seeded pick among those that fit), stamps the sender
// on everything it relays, keeps buffered calls (the latest per view and method) and network
// instantiations for joiners and drops them with their owner, takes ticks only from a view's
// owner, elects the master client (first joined, then the lowest actor; handed on only by the
// master) and holds every peer to a budget. A message that fails a check changes nothing and
// gets one log line.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <memory>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "engine/net/net_message.h"
#include "engine/net/room_types.h"

namespace engine::net {

/// Rooms on other servers, shared through a directory (the embedded one knows only this
/// server; drivo-rooms may plug in a shared one).
class RoomDirectory {
 public:
  virtual ~RoomDirectory() = default;
  /// A room here was made, changed or emptied (`removed`).
  virtual void Publish(const std::string& lobby, const RoomInfo& room, const std::string& version,
                       const std::vector<std::string>& lobbyKeys, bool removed) = 0;
  /// A room on another server that fits, with a place reserved in it; false when none does.
  struct Remote {
    std::string host;
    int port = 0;
    std::string room;
    std::string ticket;
  };
  virtual bool ReserveRandom(const std::string& lobby, const Properties& expected, int maxPlayers,
                             const std::string& version, Remote& out) = 0;
  /// A room by name on another server, with a place reserved.
  virtual bool ReserveNamed(const std::string& name, Remote& out) = 0;
  /// The rooms of a lobby on the other servers, of that game version.
  virtual std::vector<RoomInfo> List(const std::string& lobby, const std::string& version) = 0;
  /// Takes a ticket a joiner shows for a room here; true once per ticket issued for that room.
  virtual bool RedeemTicket(const std::string& room, const std::string& ticket) = 0;
};

/// How a server is set up.
struct RoomServerOptions {
  int maxRooms = 500;
  int maxPlayers = 2000;
  std::uint32_t seed = 0;
  /// Prefix of the names the server gives rooms.
  std::string serverId = "local";
  /// Per peer and second: messages and bytes beyond these are dropped (one line a second).
  int messageBudget = 400;
  int byteBudget = 256 * 1024;
  /// Lockstep slots (0: real-time).
  int lockstep = 0;
};

/// Counters for statistics lines and benchmarks.
struct RoomServerStats {
  std::uint64_t received = 0;
  std::uint64_t relayed = 0;
  std::uint64_t dropped = 0;
};

class RoomServer {
 public:
  /// Sends `bytes` to a peer, on the reliable ordered channel or the unreliable one.
  using SendFn = std::function<void(int peer, std::span<const std::uint8_t> bytes, bool reliable)>;

  RoomServer(RoomServerOptions options, SendFn send);
  ~RoomServer();
  RoomServer(const RoomServer&) = delete;
  RoomServer& operator=(const RoomServer&) = delete;

  /// A peer's link opened (its number is the transport's).
  void PeerConnected(int peer);
  /// A peer's bytes arrived; they are checked before anything changes.
  void Received(int peer, std::span<const std::uint8_t> bytes);
  /// A peer's link went: it leaves its room.
  void PeerDisconnected(int peer);
  /// The clock in seconds, for budgets and the server time stamp.
  void SetTime(double seconds) { now_ = seconds; }
  /// Whether the server asks the transport to close the peer (refused handshakes).
  bool ShouldClose(int peer) const;

  /// A room that stays when empty, joined by name (the loopback room of tests).
  void OpenRoom(const std::string& name);
  /// Plugs in a shared directory (null: embedded, this server alone). Its lookups run on a
  /// worker thread of the server, off the relay loop; their answers are taken up by Poll.
  void SetDirectory(RoomDirectory* directory);
  /// Runs the answers of the directory that came back (the relay loop calls it every turn).
  void Poll();
  /// Where this server is reached, for tickets others hand out.
  void SetPublicAddress(std::string host, int port);

  /// Rooms and players now; counters.
  std::size_t RoomCount() const { return rooms_.size(); }
  std::size_t PlayerCount() const;
  const RoomServerStats& Stats() const { return stats_; }
  /// The actors of a room in join order (empty for an unknown room); its master and kept calls.
  std::vector<int> RoomActors(const std::string& room) const;
  int RoomMaster(const std::string& room) const;
  std::size_t KeptCount(const std::string& room) const;
  /// Every room's name, in creation order.
  std::vector<std::string> RoomNames() const;

 private:
  struct Peer;
  struct Room;
  void Handle(Peer& peer, NetMessage& m);
  void Drop(Peer& peer, const std::string& why);
  void Reply(Peer& peer, const NetMessage& m, bool reliable = true);
  void SendBytes(int peer, const std::vector<std::uint8_t>& bytes, bool reliable);
  void Fail(Peer& peer, Op op, int code, const std::string& message);
  void Enter(Peer& peer, Room& room, bool created);
  void Leave(Peer& peer, bool notifySelf);
  /// To every member but exceptActor; in lockstep what a member's message caused (from) waits
  /// for the frame's end with its other traffic.
  void Broadcast(Room& room, const NetMessage& m, int exceptActor, bool reliable = true, int from = 0);
  void SendRoomList(Peer& peer, const std::string& lobby);
  void PublishRoom(Room& room, bool removed);
  void ElectMaster(Room& room);
  Room* FindRoom(const std::string& name);
  Peer* PeerOf(Room& room, int actor);
  bool OverBudget(Peer& peer, std::size_t bytes);
  RoomInfo InfoOf(const Room& room) const;
  void CheckLockstep(Room& room);
  // Who owns a view of the room (0: the room itself, for scene views); none for a view that
  // neither the scene nor an instantiation made.
  std::optional<int> OwnerOf(const Room& room, int view) const;
  std::int32_t ServerMilliseconds() const { return static_cast<std::int32_t>(now_ * 1000.0); }
  // Runs `lookup` on the directory's worker; what it returns runs later in Poll, for the peer
  // if it is still connected.
  void Defer(int peer, std::function<std::function<void(Peer&)>()> lookup);
  void StopWorker();
  // Sends a relayed message now, or in lockstep once the frame ends.
  void Relay(Room& room, int sender, int peer, const std::vector<std::uint8_t>& bytes, bool reliable);

  RoomServerOptions options_;
  SendFn send_;
  RoomDirectory* directory_ = nullptr;
  std::map<int, std::unique_ptr<Peer>> peers_;
  std::vector<std::unique_ptr<Room>> rooms_;
  std::mt19937 rng_;
  int roomCounter_ = 0;
  double now_ = 0;
  std::string publicHost_;
  int publicPort_ = 0;
  RoomServerStats stats_;
  struct Worker;
  std::unique_ptr<Worker> worker_;
};

}  // namespace engine::net
