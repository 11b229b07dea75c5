/*
 * Relays messages between players in rooms, answering lobby and room requests and keeping enough
 * state to bring late joiners up to date. Received filters a peer's bytes by budget, decodes them
 * and hands them to Handle, which validates each operation and then replies to the sender,
 * broadcasts or relays. Enter and Leave are where membership changes, so the master, ownership,
 * published listing and lockstep state are brought up to date there. With a directory set, slow
 * lookups run on a worker thread and their answers wait until Poll runs them on the caller's
 * thread. In lockstep mode relayed traffic is held until each member has ended the frame.
 */
#include "engine/net/room_server.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <regex>
#include <thread>

#include <fmt/format.h>

#include "engine/log/debug.h"

namespace engine::net {

namespace {
// Views a player instantiates take ids in its own block; ids below the first block are the
// scene's (owned by the room, spoken for by the master client).
constexpr int kViewsPerActor = 1000;
// The frames of a second of a lockstep run (drivo's default rate) for the budgets.
constexpr double kLockstepFramesPerSecond = 60;

// The narrow player limit is widened to a 32-bit integer here so that it travels as a number like
// the other counts.
NetMessage InfoMessage(const RoomInfo& info) {
  return NetMessage(Op::RoomInfo, {info.name, info.playerCount, static_cast<std::int32_t>(info.maxPlayers), info.isOpen,
                                   info.customProperties, info.removedFromList});
}

// The whole string has to match: "1.20" passes, while "v1.20" and "1.2.3" do not. The pattern is
// static so that it is built once and not for each handshake.
bool IsVersion(const std::string& v) {
  static const std::regex pattern("[0-9]{1,6}\\.[0-9]{1,6}");
  return std::regex_match(v, pattern);
}
}  // namespace

// What the server knows of one connection, from PeerConnected to PeerDisconnected. It exists
// before the handshake, so most fields are meaningful only once hello is set.
struct RoomServer::Peer {
  int id = 0;
  bool hello = false;
  // Set after a refusal. From then on Received ignores the peer's messages, and ShouldClose tells
  // the owner of the connection to end it.
  bool close = false;
  std::string version;
  std::string nickname;
  std::string userId;
  // Kept across rooms: properties set outside a room are merged here and shown to the others when
  // the peer enters one.
  Properties props;
  // Not owned. It is set in Enter and cleared in Leave together with actor, so a null room goes
  // with actor 0.
  Room* room = nullptr;
  int actor = 0;
  std::string lobby;
  bool inLobby = false;
  // Lockstep place from 0 to 255, or -1 when the handshake gave none in that range. Slot 2 asks
  // for actor number 3.
  int slot = -1;
  // Budget window.
  double windowStart = 0;
  bool windowFramed = false;  // the window counts lockstep frames
  int messages = 0;
  std::size_t bytes = 0;
  bool floodLogged = false;
};

// One room's full state. Peers hold plain pointers to it, so it may be destroyed only when it has
// no members left.
struct RoomServer::Room {
  std::string name;
  std::string lobby;
  std::string version;
  // Zero means no limit; CreateRoom accepts 0 to 255.
  int maxPlayers = 0;
  bool open = true;
  bool visible = true;
  bool publishUserId = false;
  // Such a room stays when its last member leaves, is not listed or picked at random, and takes
  // joiners of a different version.
  bool persistent = false;
  Properties props;
  // Names of the properties that may appear in the lobby listing and that JoinRandom may match on;
  // other properties stay inside the room.
  std::vector<std::string> lobbyKeys;
  struct Member {
    int actor;
    int peer;
  };
  // Kept in order of entry, so a newcomer is last. Each entry links an actor number, valid in this
  // room, to a connection id, valid on the server.
  std::vector<Member> members;
  // Starts at 1 because 0 is used throughout for "nobody" or "the room itself".
  int nextActor = 1;
  // Actor number of the master client, 0 while the room is empty.
  int master = 0;
  // A buffered call, already encoded as it was relayed, so a later joiner gets the same bytes as
  // the members did.
  struct Kept {
    int sender;
    int view;
    std::string method;
    std::vector<std::uint8_t> bytes;
  };
  std::vector<Kept> kept;
  // A view instantiated by a player. The creator stays fixed because it is part of the encoded
  // bytes, while the owner follows transfers; Enter sends a correction when the two differ.
  struct Made {
    int creator;
    int owner;
    int view;
    std::vector<std::uint8_t> bytes;
  };
  std::vector<Made> made;
  // Scene views handed to a player (a scene view without an entry belongs to the room, which
  // its master client speaks for).
  std::map<int, int> sceneOwners;
  int reserved = 0;  // places promised through the directory
  // Lockstep: the frame each actor last ended, and what each sent in the frame, held until all
  // ended it and then delivered in slot order.
  std::map<int, int> ended;
  int frame = 0;
  // Keyed by sending actor in the map below. Since the map is ordered and lockstep actors are
  // numbered by slot, walking it gives the same delivery order in every run.
  struct Held {
    int peer;
    std::vector<std::uint8_t> bytes;
    bool reliable;
  };
  std::map<int, std::vector<Held>> held;
  // Latches once enough members are in and is not cleared again, so a later departure does not
  // stop the frames.
  bool lockstepFull = false;
};

// Directory lookups wait on the network; one thread does them in order, the relay loop takes up
// their answers.
struct RoomServer::Worker {
  // Guards jobs, answers and stop, which both threads touch.
  std::mutex mutex;
  std::condition_variable wake;
  // A job runs on the worker thread and returns a second function, the answer, which Poll runs on
  // its own thread. Only the answer may touch peers and rooms, which have no lock; the job has to
  // work from copies.
  std::deque<std::pair<int, std::function<std::function<void(Peer&)>()>>> jobs;
  std::deque<std::pair<int, std::function<void(Peer&)>>> answers;
  bool stop = false;
  std::thread thread;
};

// The seed is read from options_ because the parameter has already been moved from. The same seed
// gives the same sequence of random picks and generated room names.
RoomServer::RoomServer(RoomServerOptions options, SendFn send)
    : options_(std::move(options)), send_(std::move(send)), rng_(options_.seed) {}

// The worker's jobs capture this server, so the thread has to be finished before any member goes
// away.
RoomServer::~RoomServer() { StopWorker(); }

// A job already running is waited for, so this can block for as long as one directory call takes.
// Jobs still queued and answers not yet polled are discarded with the worker.
void RoomServer::StopWorker() {
  if (!worker_) return;
  {
    // Taking the lock keeps the flag from being set between the worker's test of it and its wait,
    // where the wake-up would be missed and join would hang.
    std::lock_guard lock(worker_->mutex);
    worker_->stop = true;
  }
  worker_->wake.notify_all();
  worker_->thread.join();
  worker_.reset();
}

// Stops the old worker before the pointer changes, so no job sees the directory swapped under it.
// Null turns lookups off. The directory is not owned and must outlive its use here; it is called
// from the worker for lookups and from the relay thread for Publish.
void RoomServer::SetDirectory(RoomDirectory* directory) {
  StopWorker();
  directory_ = directory;
  if (!directory_) return;
  worker_ = std::make_unique<Worker>();
  Worker* w = worker_.get();
  w->thread = std::thread([w] {
    std::unique_lock lock(w->mutex);
    while (!w->stop) {
      if (w->jobs.empty()) {
        // The wait has no condition of its own; going round the loop tests stop and jobs again,
        // which also covers spurious wake-ups.
        w->wake.wait(lock);
        continue;
      }
      auto [peer, job] = std::move(w->jobs.front());
      w->jobs.pop_front();
      // The lookup runs unlocked, otherwise Defer and Poll would block the relay for as long as
      // the network takes.
      lock.unlock();
      std::function<void(Peer&)> answer = job();
      lock.lock();
      w->answers.emplace_back(peer, std::move(answer));
    }
  });
}

// Queues a lookup for a peer. It needs a running worker, so callers test directory_ first. The
// peer is remembered by id and not by pointer because it may disconnect before the answer comes.
void RoomServer::Defer(int peer, std::function<std::function<void(Peer&)>()> lookup) {
  {
    std::lock_guard lock(worker_->mutex);
    worker_->jobs.emplace_back(peer, std::move(lookup));
  }
  worker_->wake.notify_all();
}

// Runs finished lookups on the calling thread, which must be the one that calls Received, as the
// answers change peers and rooms. Without regular calls, deferred joins and room lists stay
// unanswered.
void RoomServer::Poll() {
  if (!worker_) return;
  std::deque<std::pair<int, std::function<void(Peer&)>>> answers;
  {
    std::lock_guard lock(worker_->mutex);
    // Swapping the queue out keeps the lock short: the answers then run unlocked while the worker
    // goes on adding new ones.
    answers.swap(worker_->answers);
  }
  for (auto& [id, answer] : answers) {
    auto it = peers_.find(id);
    // An answer for a peer that has gone is dropped.
    if (it != peers_.end() && answer) answer(*it->second);
  }
}

void RoomServer::SetPublicAddress(std::string host, int port) {
  publicHost_ = std::move(host);
  publicPort_ = port;
}

std::size_t RoomServer::PlayerCount() const {
  std::size_t n = 0;
  for (const auto& room : rooms_) n += room->members.size();
  return n;
}

// An unknown peer gives false, as there is nothing left to close.
bool RoomServer::ShouldClose(int peer) const {
  auto it = peers_.find(peer);
  return it != peers_.end() && it->second->close;
}

void RoomServer::PeerConnected(int peer) {
  auto p = std::make_unique<Peer>();
  p->id = peer;
  p->windowStart = now_;
  peers_[peer] = std::move(p);
}

// The peer leaves its room while its entry still exists, because Leave works on it; no LeftRoom is
// sent since the connection is gone.
void RoomServer::PeerDisconnected(int peer) {
  auto it = peers_.find(peer);
  if (it == peers_.end()) return;
  Leave(*it->second, false);
  peers_.erase(it);
}

// Opens a standing room with no player limit. Calling it again with the same name changes nothing.
void RoomServer::OpenRoom(const std::string& name) {
  if (FindRoom(name)) return;
  auto room = std::make_unique<Room>();
  room->name = name;
  room->persistent = true;
  room->visible = false;
  rooms_.push_back(std::move(room));
}

// Returns null when there is none. The pointer stays good while rooms are added, as each is held
// by its own allocation, but Leave may destroy the room.
RoomServer::Room* RoomServer::FindRoom(const std::string& name) {
  for (auto& room : rooms_)
    if (room->name == name) return room.get();
  return nullptr;
}

// Null means the actor is not in the room, so callers use it as the membership test as well as to
// reach the peer.
RoomServer::Peer* RoomServer::PeerOf(Room& room, int actor) {
  for (const Room::Member& m : room.members)
    if (m.actor == actor) {
      auto it = peers_.find(m.peer);
      return it == peers_.end() ? nullptr : it->second.get();
    }
  return nullptr;
}

std::vector<int> RoomServer::RoomActors(const std::string& name) const {
  std::vector<int> out;
  for (const auto& room : rooms_)
    if (room->name == name)
      for (const Room::Member& m : room->members) out.push_back(m.actor);
  return out;
}

// Gives 0 both for an unknown name and for an empty room.
int RoomServer::RoomMaster(const std::string& name) const {
  for (const auto& room : rooms_)
    if (room->name == name) return room->master;
  return 0;
}

std::size_t RoomServer::KeptCount(const std::string& name) const {
  for (const auto& room : rooms_)
    if (room->name == name) return room->kept.size();
  return 0;
}

std::vector<std::string> RoomServer::RoomNames() const {
  std::vector<std::string> out;
  for (const auto& room : rooms_) out.push_back(room->name);
  return out;
}

// The encoder's empty result marks a failure, so empty bytes are not sent.
void RoomServer::SendBytes(int peer, const std::vector<std::uint8_t>& bytes, bool reliable) {
  if (!bytes.empty()) send_(peer, bytes, reliable);
}

void RoomServer::Reply(Peer& peer, const NetMessage& m, bool reliable) {
  std::string error;
  const std::vector<std::uint8_t> bytes = EncodeNetMessage(m, &error);
  if (bytes.empty()) {
    Debug::LogWarning("Room server could not send {} to peer {}: {}", OpName(m.op), peer.id, error);
    return;
  }
  SendBytes(peer.id, bytes, reliable);
}

// Encodes once for all members. No actor has number 0, so an exceptActor of 0 leaves nobody out. A
// nonzero `from` marks the message as that player's doing and sends it through Relay, which holds
// it in lockstep; with 0 it is the server's own and goes out at once.
void RoomServer::Broadcast(Room& room, const NetMessage& m, int exceptActor, bool reliable, int from) {
  std::string error;
  const std::vector<std::uint8_t> bytes = EncodeNetMessage(m, &error);
  if (bytes.empty()) {
    Debug::LogWarning("Room server could not send {} in room {}: {}", OpName(m.op), room.name, error);
    return;
  }
  for (const Room::Member& member : room.members) {
    if (member.actor == exceptActor) continue;
    if (from != 0) Relay(room, from, member.peer, bytes, reliable);
    else SendBytes(member.peer, bytes, reliable);
  }
}

// For messages that break the rules: counted and logged, with no answer to the sender. Requests
// that are well formed but cannot be met go through Fail.
void RoomServer::Drop(Peer& peer, const std::string& why) {
  ++stats_.dropped;
  Debug::LogWarning("Room server dropped a message from peer {} (actor {}): {}", peer.id, peer.actor, why);
}

// Tells the peer which of its requests failed, so the client can match the failure to the call.
void RoomServer::Fail(Peer& peer, Op op, int code, const std::string& message) {
  Reply(peer, NetMessage(Op::OpFailed, {static_cast<std::int32_t>(op), code, message}));
}

// Counts the message against a window of one second and returns true when it must be dropped. The
// message that crosses a limit is itself refused: with a budget of 100 messages, the 101st in a
// window is dropped. Dropped messages still count until the window restarts.
bool RoomServer::OverBudget(Peer& peer, std::size_t bytes) {
  // A lockstep run plays faster than real time: its window is a second of its frames, so what
  // is dropped never depends on how fast the machines are.
  const bool framed = options_.lockstep > 0 && peer.room;
  // At frame 90 the framed clock reads 1.5, so a window begun at frame 30 (0.5) is over.
  const double now = framed ? static_cast<double>(peer.room->frame) / kLockstepFramesPerSecond : now_;
  // A window restarts when the clock changes between real time and frames, since the two cannot be
  // compared, and when time runs backwards, as on moving to a room with a lower frame number.
  if (framed != peer.windowFramed || now - peer.windowStart >= 1.0 || now < peer.windowStart) {
    peer.windowFramed = framed;
    peer.windowStart = now;
    peer.messages = 0;
    peer.bytes = 0;
    peer.floodLogged = false;
  }
  ++peer.messages;
  peer.bytes += bytes;
  if (peer.messages <= options_.messageBudget && peer.bytes <= static_cast<std::size_t>(options_.byteBudget)) return false;
  ++stats_.dropped;
  // One warning per window, so a flood of messages does not become a flood of log lines.
  if (!peer.floodLogged) {
    peer.floodLogged = true;
    Debug::LogWarning("Room server dropped messages from peer {} (actor {}): over its budget of {} messages and {} bytes a second",
                      peer.id, peer.actor, options_.messageBudget, options_.byteBudget);
  }
  return true;
}

// The checks go from cheap to dear: the budget comes before decoding, so messages over it cost no
// parsing. The sender of a message is known from the connection and not from anything in its
// bytes.
void RoomServer::Received(int peerId, std::span<const std::uint8_t> bytes) {
  auto it = peers_.find(peerId);
  if (it == peers_.end()) return;
  Peer& peer = *it->second;
  ++stats_.received;
  if (peer.close || OverBudget(peer, bytes.size())) return;
  std::string error;
  std::optional<NetMessage> m = DecodeNetMessage(bytes, &error);
  if (!m) return Drop(peer, error);
  // Relies on the order of Op: the values from Welcome on are those the server sends. A new client
  // operation has to be placed before it or it will be refused here.
  if (static_cast<int>(m->op) >= static_cast<int>(Op::Welcome)) return Drop(peer, fmt::format("{} is the server's", OpName(m->op)));
  if (!peer.hello && m->op != Op::Hello) return Drop(peer, fmt::format("{} before the handshake", OpName(m->op)));
  Handle(peer, *m);
}

RoomInfo RoomServer::InfoOf(const Room& room) const {
  RoomInfo info;
  info.name = room.name;
  // Reserved places count as taken, so the listing agrees with the full-room tests in JoinRoom and
  // JoinRandom.
  info.playerCount = static_cast<int>(room.members.size()) + room.reserved;
  info.maxPlayers = static_cast<std::uint8_t>(room.maxPlayers);
  info.isOpen = room.open;
  // Lists only the properties named by the lobby keys; a key with no value yet is left out.
  for (const std::string& key : room.lobbyKeys)
    if (const RpcValue* v = room.props.Find(key)) info.customProperties.Set(key, *v);
  return info;
}

// Call it after every change the listing shows. It tells the directory and the peers waiting in
// the same lobby, and does nothing for persistent or hidden rooms, so a removal has to be
// published while the room is still visible.
void RoomServer::PublishRoom(Room& room, bool removed) {
  if (room.persistent || !room.visible) return;
  RoomInfo info = InfoOf(room);
  info.removedFromList = removed;
  if (directory_) directory_->Publish(room.lobby, info, room.version, room.lobbyKeys, removed);
  const NetMessage entry = InfoMessage(info);
  const NetMessage end(Op::RoomListEnd, {});
  for (auto& [id, p] : peers_) {
    if (!p->inLobby || p->room || p->lobby != room.lobby) continue;
    Reply(*p, entry);
    Reply(*p, end);
  }
}

// This server's own rooms go out at once. With a directory the end marker waits until the remote
// rooms have been sent too, so it closes the complete list.
void RoomServer::SendRoomList(Peer& peer, const std::string& lobby) {
  for (const auto& room : rooms_) {
    if (room->persistent || !room->visible || room->lobby != lobby || room->version != peer.version) continue;
    Reply(peer, InfoMessage(InfoOf(*room)));
  }
  if (!directory_) return Reply(peer, NetMessage(Op::RoomListEnd, {}));
  // The lobby and version are copied because this part runs on the worker thread, where the peer
  // must not be read.
  Defer(peer.id, [this, lobby, version = peer.version]() -> std::function<void(Peer&)> {
    std::vector<RoomInfo> remote = directory_->List(lobby, version);
    return [this, remote = std::move(remote)](Peer& p) {
      for (const RoomInfo& info : remote) Reply(p, InfoMessage(info));
      Reply(p, NetMessage(Op::RoomListEnd, {}));
    };
  });
}

// Does nothing while the master is still a member. Otherwise the lowest actor number takes over:
// if master 1 leaves actors 4, 2 and 7, the new master is 2. An emptied room gets 0, so its next
// joiner becomes master in Enter.
void RoomServer::ElectMaster(Room& room) {
  const int before = room.master;
  const bool stillIn = std::any_of(room.members.begin(), room.members.end(), [&](const Room::Member& m) { return m.actor == before; });
  if (stillIn) return;
  room.master = 0;
  for (const Room::Member& m : room.members)
    if (room.master == 0 || m.actor < room.master) room.master = m.actor;
  if (room.master != 0 && room.master != before) Broadcast(room, NetMessage(Op::MasterChanged, {room.master}), 0);
}

// Puts a peer that is in no room into this one and brings it up to date. Callers have already
// decided that it may enter. Views are sent before kept calls, so a call arrives after the view it
// concerns.
void RoomServer::Enter(Peer& peer, Room& room, bool created) {
  peer.room = &room;
  peer.actor = room.nextActor++;
  // In lockstep a slot keeps its actor number from run to run.
  if (options_.lockstep > 0 && peer.slot >= 0) {
    const int wanted = peer.slot + 1;
    const bool taken = std::any_of(room.members.begin(), room.members.end(), [&](const Room::Member& m) { return m.actor == wanted; });
    if (!taken) {
      peer.actor = wanted;
      // Gives back the number taken above but stays beyond the wanted one. In a new room slot 2
      // becomes actor 3 and the next number is 4; slot 0 then becomes actor 1 and the next number
      // is still 4.
      room.nextActor = std::max(room.nextActor - 1, wanted + 1);
    }
  }
  peer.inLobby = false;
  room.members.push_back({peer.actor, peer.id});
  if (room.master == 0) {
    room.master = peer.actor;
  } else if (options_.lockstep > 0 && peer.actor < room.master) {
    // A lockstep run's master is its lowest slot, whichever process came in first.
    room.master = peer.actor;
    // The newcomer is left out because its Joined message below already names the new master.
    Broadcast(room, NetMessage(Op::MasterChanged, {room.master}), peer.actor);
  }
  const std::string shownId = room.publishUserId ? peer.userId : std::string();
  // The others hear of the newcomer; the newcomer hears of everyone, itself last.
  Broadcast(room, NetMessage(Op::PlayerEntered, {peer.actor, peer.nickname, shownId, peer.props}), peer.actor);
  for (const Room::Member& m : room.members) {
    // The newcomer is already in the members, so its own entry is part of this loop.
    const Peer* other = PeerOf(room, m.actor);
    if (!other) continue;
    Reply(peer, NetMessage(Op::PlayerInfo, {m.actor, other->nickname, room.publishUserId ? other->userId : std::string(), other->props}));
  }
  std::vector<RpcValue> keys(room.lobbyKeys.begin(), room.lobbyKeys.end());
  Reply(peer, NetMessage(Op::Joined, {peer.actor, room.name, room.maxPlayers, room.open, room.visible, room.master, room.props,
                                      std::move(keys), created}));
  // Joiners see what was made and kept, in the order it happened.
  for (const Room::Made& made : room.made) {
    SendBytes(peer.id, made.bytes, true);
    // The stored bytes still name the creator, so a view that changed hands needs its present
    // owner sent after it. The last argument is false here because this restores a state; a
    // transfer that a player asks for sends true.
    if (made.owner != made.creator) Reply(peer, NetMessage(Op::OwnershipTransferred, {made.view, made.owner, made.creator, false}));
  }
  for (const auto& [view, owner] : room.sceneOwners)
    Reply(peer, NetMessage(Op::OwnershipTransferred, {view, owner, 0, false}));
  for (const Room::Kept& kept : room.kept) SendBytes(peer.id, kept.bytes, true);
  // Tells the newcomer which frame it is in, the one its first FrameEnd must name.
  if (options_.lockstep > 0) Reply(peer, NetMessage(Op::FrameGo, {room.frame}));
  PublishRoom(room, false);
  // The newcomer has not ended the frame, so this cannot release it; it can only mark the room as
  // full.
  CheckLockstep(room);
}

// Returns the owning actor, 0 for the room itself, or nothing when the view does not exist. An id
// of 1000 or more exists only if it was instantiated. The server does not know the scene, so ids 1
// to 999 count as existing: 12 gives 0 until it is handed to someone.
std::optional<int> RoomServer::OwnerOf(const Room& room, int view) const {
  if (view <= 0) return std::nullopt;
  for (const Room::Made& made : room.made)
    if (made.view == view) return made.owner;
  if (view >= kViewsPerActor) return std::nullopt;
  auto handed = room.sceneOwners.find(view);
  return handed != room.sceneOwners.end() ? handed->second : 0;
}

// Takes the peer out, then tells the others. The leaver is removed from the members first, so the
// broadcasts below do not reach it. May destroy the room, so callers must not use their room
// pointer afterwards.
void RoomServer::Leave(Peer& peer, bool notifySelf) {
  Room* room = peer.room;
  if (!room) return;
  const int actor = peer.actor;
  std::erase_if(room->members, [actor](const Room::Member& m) { return m.actor == actor; });
  std::erase_if(room->kept, [actor](const Room::Kept& k) { return k.sender == actor; });
  room->ended.erase(actor);
  // What the leaver sent in the unfinished frame is dropped and not delivered.
  room->held.erase(actor);
  // What the leaver made goes with it.
  std::vector<int> gone;
  // Goes by owner and not by creator: a view given away stays with its new owner, and one received
  // goes with the leaver. The ids are gathered first because the entries are erased before the
  // others are told.
  for (const Room::Made& made : room->made)
    if (made.owner == actor) gone.push_back(made.view);
  std::erase_if(room->made, [actor](const Room::Made& m) { return m.owner == actor; });
  // Scene views it held go back to the room.
  std::vector<int> handedBack;
  // Gathered first, since erasing while walking the map would invalidate the iterator.
  for (const auto& [view, owner] : room->sceneOwners)
    if (owner == actor) handedBack.push_back(view);
  for (int view : handedBack) room->sceneOwners.erase(view);
  peer.room = nullptr;
  peer.actor = 0;
  if (notifySelf) Reply(peer, NetMessage(Op::LeftRoom, {}));
  for (int view : gone) Broadcast(*room, NetMessage(Op::Destroyed, {actor, view}), 0);
  for (int view : handedBack) Broadcast(*room, NetMessage(Op::OwnershipTransferred, {view, 0, actor, false}), 0);
  Broadcast(*room, NetMessage(Op::PlayerLeft, {actor}), 0);
  ElectMaster(*room);
  if (room->members.empty() && room->reserved == 0 && !room->persistent) {
    // The listing is built from the room, so it is withdrawn before the room is freed.
    PublishRoom(*room, true);
    std::erase_if(rooms_, [room](const std::unique_ptr<Room>& r) { return r.get() == room; });
    return;
  }
  PublishRoom(*room, false);
  // The leaver may have been the only one the frame was waiting for.
  CheckLockstep(*room);
}

// Releases at most one frame, and only when each member has ended it. In frame 7 that means each
// has an entry of 7; what was held goes out, the frame becomes 8 and FrameGo 8 follows. Called
// after each change that could complete a frame. An empty room returns early, as with no members
// the test would pass at once.
void RoomServer::CheckLockstep(Room& room) {
  if (options_.lockstep <= 0 || room.members.empty()) return;
  // Frames wait until all the slots are in (so every run joins at the same frames); once they
  // were, a slot that leaves no longer holds the others up.
  if (static_cast<int>(room.members.size()) >= options_.lockstep) room.lockstepFull = true;
  if (!room.lockstepFull) return;
  // Every player present has ended the frame: what they sent in it goes out in slot order.
  for (const Room::Member& m : room.members) {
    auto it = room.ended.find(m.actor);
    if (it == room.ended.end() || it->second < room.frame) return;
  }
  for (auto& [actor, held] : room.held)
    for (const Room::Held& h : held) SendBytes(h.peer, h.bytes, h.reliable);
  room.held.clear();
  ++room.frame;
  // Sent directly and after the held messages, so members receive everything from a frame before
  // being told to start the next.
  Broadcast(room, NetMessage(Op::FrameGo, {room.frame}), 0);
}

// The one path for traffic that players cause. Outside lockstep it goes straight out; in lockstep
// it is stored under its sender with its own reliability until CheckLockstep releases it.
void RoomServer::Relay(Room& room, int sender, int peer, const std::vector<std::uint8_t>& bytes, bool reliable) {
  if (options_.lockstep > 0) room.held[sender].push_back({peer, bytes, reliable});
  else SendBytes(peer, bytes, reliable);
}

// Carries out one decoded message. The message is not const because arguments are moved out of it
// for relaying. Most refusals return before any state has changed.
void RoomServer::Handle(Peer& peer, NetMessage& m) {
  Room* room = peer.room;
  const auto needRoom = [&]() {
    if (room) return true;
    Drop(peer, fmt::format("{} outside a room", OpName(m.op)));
    return false;
  };
  switch (m.op) {
    case Op::Hello: {
      if (peer.hello) return Drop(peer, "a second handshake");
      if (!IsVersion(m.Text(0))) {
        Drop(peer, fmt::format("wrong version \"{}\"", m.Text(0)));
        Reply(peer, NetMessage(Op::Refused, {static_cast<std::int32_t>(DisconnectCause::InvalidVersion), std::string("wrong version")}));
        peer.close = true;
        return;
      }
      std::size_t connected = 0;
      // The peer itself is not counted, as its hello is still false: with a limit of 20, the 21st
      // player is refused.
      for (const auto& [id, p] : peers_) connected += p->hello ? 1 : 0;
      if (static_cast<int>(connected) >= options_.maxPlayers) {
        Reply(peer, NetMessage(Op::Refused, {static_cast<std::int32_t>(DisconnectCause::MaxCcuReached), std::string("server full")}));
        peer.close = true;
        return;
      }
      peer.hello = true;
      peer.version = m.Text(0);
      // Long names are cut to the limit and not refused.
      peer.nickname = m.Text(1).substr(0, kMaxNameLength);
      peer.userId = m.Text(2).substr(0, kMaxNameLength);
      peer.slot = m.Int(4) >= 0 && m.Int(4) < 256 ? m.Int(4) : -1;
      // Welcome comes before the ticket is looked at, so a bad ticket fails the join but leaves
      // the peer connected.
      Reply(peer, NetMessage(Op::Welcome, {ServerMilliseconds()}));
      // A ticket names the room the directory reserved here.
      if (!m.Text(3).empty()) {
        const std::string& ticket = m.Text(3);
        const std::size_t bar = ticket.find('|');
        // The room's name is the part before the bar: "duel|x7" names the room "duel". The
        // directory gets the whole ticket to redeem.
        const std::string roomName = bar == std::string::npos ? std::string() : ticket.substr(0, bar);
        if (!FindRoom(roomName) || !directory_) {
          Drop(peer, "a ticket that is not valid here");
          return Fail(peer, Op::JoinRoom, ErrorCode::GameDoesNotExist, "ticket not valid");
        }
        Defer(peer.id, [this, roomName, ticket]() -> std::function<void(Peer&)> {
          const bool valid = directory_->RedeemTicket(roomName, ticket);
          return [this, roomName, valid](Peer& p) {
            // Looked up again by name, because the room may have closed while the directory was
            // asked; a pointer kept from before could dangle. The peer may also have entered
            // another room meanwhile.
            Room* target = FindRoom(roomName);
            if (!valid || !target || p.room) {
              Drop(p, "a ticket that is not valid here");
              return Fail(p, Op::JoinRoom, ErrorCode::GameDoesNotExist, "ticket not valid");
            }
            Enter(p, *target, false);
          };
        });
      }
      return;
    }
    case Op::JoinLobby:
      if (room) return Fail(peer, Op::JoinLobby, ErrorCode::OperationNotAllowedInCurrentState, "in a room");
      peer.lobby = m.Text(0);
      peer.inLobby = true;
      Reply(peer, NetMessage(Op::LobbyJoined, {}));
      return SendRoomList(peer, peer.lobby);
    case Op::LeaveLobby:
      if (!peer.inLobby) return Drop(peer, "LeaveLobby outside a lobby");
      peer.inLobby = false;
      return Reply(peer, NetMessage(Op::LobbyLeft, {}));
    case Op::GetRoomList: return SendRoomList(peer, m.Text(0));
    case Op::JoinRandom: {
      if (room) return Fail(peer, Op::JoinRandom, ErrorCode::OperationNotAllowedInCurrentState, "in a room");
      const std::string& lobby = m.Text(0);
      const Properties& expected = m.Props(1);
      const int maxPlayers = m.Int(2);
      std::vector<Room*> fits;
      for (auto& r : rooms_) {
        if (r->persistent || !r->visible || !r->open || r->lobby != lobby || r->version != peer.version) continue;
        // A request for 0 players accepts any limit, and a room whose own limit is 0 is never
        // full.
        if (maxPlayers != 0 && r->maxPlayers != maxPlayers) continue;
        const int count = static_cast<int>(r->members.size()) + r->reserved;
        // With a limit of 4, a room with 3 members and 1 reserved place is passed over.
        if (r->maxPlayers != 0 && count >= r->maxPlayers) continue;
        bool match = true;
        for (const auto& [key, value] : expected.Entries()) {
          const bool listed = std::find(r->lobbyKeys.begin(), r->lobbyKeys.end(), key) != r->lobbyKeys.end();
          const RpcValue* have = r->props.Find(key);
          // A property that is not a lobby key counts as a mismatch even if its value is equal, so
          // a match never rests on something the lobby does not show.
          if (!listed || !have || !(*have == value)) match = false;
        }
        if (match) fits.push_back(r.get());
      }
      if (!fits.empty()) {
        std::uniform_int_distribution<std::size_t> pick(0, fits.size() - 1);
        return Enter(peer, *fits[pick(rng_)], false);
      }
      if (!directory_) return Fail(peer, Op::JoinRandom, ErrorCode::NoRandomMatchFound, "no match found");
      // No room here fits, so the directory is asked for one elsewhere. Moved gives the peer that
      // server's address and a ticket, which it presents in its handshake there.
      return Defer(peer.id, [this, lobby, expected, maxPlayers, version = peer.version]() -> std::function<void(Peer&)> {
        RoomDirectory::Remote remote;
        const bool found = directory_->ReserveRandom(lobby, expected, maxPlayers, version, remote);
        return [this, found, remote](Peer& p) {
          if (!found) return Fail(p, Op::JoinRandom, ErrorCode::NoRandomMatchFound, "no match found");
          Reply(p, NetMessage(Op::Moved, {remote.host, remote.port, remote.ticket}));
        };
      });
    }
    case Op::CreateRoom: {
      if (room) return Fail(peer, Op::CreateRoom, ErrorCode::OperationNotAllowedInCurrentState, "in a room");
      std::string name = m.Text(0);
      if (name.size() > kMaxNameLength) return Drop(peer, "a room name too long");
      if (static_cast<int>(rooms_.size()) >= options_.maxRooms) return Fail(peer, Op::CreateRoom, ErrorCode::ServerFull, "server full");
      const int maxPlayers = m.Int(2);
      if (maxPlayers < 0 || maxPlayers > 255) return Drop(peer, fmt::format("a maximum of {} players", maxPlayers));
      if (name.empty()) {
        do {
          // With server id "s1", a random value of 42 and a counter at 7 the name is
          // "s1-0000002a-7". The loop repeats if a player has already taken that name.
          name = fmt::format("{}-{:08x}-{}", options_.serverId, static_cast<std::uint32_t>(rng_()), ++roomCounter_);
        } while (FindRoom(name));
      } else if (FindRoom(name)) {
        return Fail(peer, Op::CreateRoom, ErrorCode::GameIdAlreadyExists, "a room of that name exists");
      }
      // The keys are checked before the room is made, so a refused request leaves no empty room
      // behind.
      std::vector<std::string> keys;
      for (const RpcValue& v : m.Args(7)) {
        const auto* s = std::get_if<std::string>(&v);
        if (!s) return Drop(peer, "a lobby key that is not text");
        keys.push_back(*s);
      }
      auto r = std::make_unique<Room>();
      r->name = name;
      r->lobby = m.Text(1);
      r->version = peer.version;
      r->maxPlayers = maxPlayers;
      r->visible = m.Bool(3);
      r->open = m.Bool(4);
      r->publishUserId = m.Bool(5);
      r->props = m.Props(6);
      r->lobbyKeys = std::move(keys);
      // The reference is taken before the pointer is moved into the list; the room itself does not
      // move.
      Room& made = *r;
      rooms_.push_back(std::move(r));
      return Enter(peer, made, true);
    }
    case Op::JoinRoom: {
      if (room) return Fail(peer, Op::JoinRoom, ErrorCode::OperationNotAllowedInCurrentState, "in a room");
      Room* target = FindRoom(m.Text(0));
      if (!target) {
        if (!directory_) return Fail(peer, Op::JoinRoom, ErrorCode::GameDoesNotExist, "no such room");
        return Defer(peer.id, [this, name = m.Text(0)]() -> std::function<void(Peer&)> {
          RoomDirectory::Remote remote;
          const bool found = directory_->ReserveNamed(name, remote);
          return [this, found, remote](Peer& p) {
            if (!found) return Fail(p, Op::JoinRoom, ErrorCode::GameDoesNotExist, "no such room");
            Reply(p, NetMessage(Op::Moved, {remote.host, remote.port, remote.ticket}));
          };
        });
      }
      // A room of another version is reported as missing and not as closed, just as room lists
      // leave it out.
      if (!target->persistent && target->version != peer.version)
        return Fail(peer, Op::JoinRoom, ErrorCode::GameDoesNotExist, "no such room");
      if (!target->open) return Fail(peer, Op::JoinRoom, ErrorCode::GameClosed, "room closed");
      const int count = static_cast<int>(target->members.size()) + target->reserved;
      if (target->maxPlayers != 0 && count >= target->maxPlayers) return Fail(peer, Op::JoinRoom, ErrorCode::GameFull, "room full");
      return Enter(peer, *target, false);
    }
    case Op::LeaveRoom:
      if (!needRoom()) return;
      return Leave(peer, true);
    case Op::SetRoomProps: {
      if (!needRoom()) return;
      room->props.Merge(m.Props(0));
      // Goes to the sender too, so all members apply changes in the order the server took them.
      Broadcast(*room, NetMessage(Op::RoomPropsChanged, {peer.actor, m.Props(0)}), 0, true, peer.actor);
      return PublishRoom(*room, false);
    }
    case Op::SetPlayerProps: {
      // Outside a room a player's properties wait for the next room.
      if (!room) {
        if (m.Int(0) != 0) return Drop(peer, "properties of another player outside a room");
        peer.props.Merge(m.Props(1));
        return;
      }
      // Actor 0 is the sender itself: a change sent before its join's answer named it.
      const int actor = m.Int(0) == 0 ? peer.actor : m.Int(0);
      Peer* target = PeerOf(*room, actor);
      if (!target) return Drop(peer, fmt::format("properties of actor {}, who is not in the room", actor));
      target->props.Merge(m.Props(1));
      return Broadcast(*room, NetMessage(Op::PlayerPropsChanged, {peer.actor, actor, m.Props(1)}), 0, true, peer.actor);
    }
    case Op::SetNickname: {
      peer.nickname = m.Text(0).substr(0, kMaxNameLength);
      if (room) Broadcast(*room, NetMessage(Op::NicknameChanged, {peer.actor, peer.nickname}), 0, true, peer.actor);
      return;
    }
    case Op::SetMaster: {
      if (!needRoom()) return;
      if (room->master != peer.actor) return Drop(peer, "SetMaster from an actor that is not the master client");
      // The new master must be present, because ElectMaster steps in only when a member leaves.
      if (!PeerOf(*room, m.Int(0))) return Drop(peer, fmt::format("SetMaster to actor {}, who is not in the room", m.Int(0)));
      room->master = m.Int(0);
      return Broadcast(*room, NetMessage(Op::MasterChanged, {room->master}), 0, true, peer.actor);
    }
    case Op::SetRoomFlags: {
      if (!needRoom()) return;
      room->open = m.Bool(0);
      const bool wasVisible = room->visible;
      // The removal is published before the flag changes, since PublishRoom skips hidden rooms.
      // For a room that stays or becomes visible, the call at the end sends the new flags; for a
      // hidden one it does nothing.
      if (wasVisible && !m.Bool(1)) PublishRoom(*room, true);
      room->visible = m.Bool(1);
      Broadcast(*room, NetMessage(Op::RoomFlags, {room->open, room->visible}), 0, true, peer.actor);
      return PublishRoom(*room, false);
    }
    case Op::Rpc: {
      if (!needRoom()) return;
      const int target = m.Int(2);
      // Checked before the cast, so only values up to Player become an RpcTarget.
      if (target < 0 || target > static_cast<int>(RpcTarget::Player)) return Drop(peer, fmt::format("unknown target {}", target));
      const auto kind = static_cast<RpcTarget>(target);
      if (m.Text(1).empty() || m.Text(1).size() > kMaxKeyLength) return Drop(peer, "a method name of the wrong length");
      Peer* one = nullptr;
      if (kind == RpcTarget::Player) {
        one = PeerOf(*room, m.Int(3));
        if (!one) return Drop(peer, fmt::format("a call to actor {}, who is not in the room", m.Int(3)));
      }
      const std::vector<std::uint8_t> bytes =
          EncodeNetMessage(NetMessage(Op::RpcFrom, {peer.actor, m.Int(0), m.Text(1), std::move(m.Args(4))}));
      // Tested before anything is stored, so a call that cannot be encoded is not kept for joiners
      // either.
      if (bytes.empty()) return Drop(peer, "a call too big to relay");
      ++stats_.relayed;
      if (IsBuffered(kind)) {
        // The latest call per view and method is what a joiner needs.
        std::erase_if(room->kept, [&](const Room::Kept& k) { return k.view == m.Int(0) && k.method == m.Text(1); });
        room->kept.push_back({peer.actor, m.Int(0), m.Text(1), bytes});
      }
      if (kind == RpcTarget::Player) return Relay(*room, peer.actor, one->id, bytes, true);
      if (kind == RpcTarget::MasterClient) {
        // The sender gets its own call back when it is the master.
        if (Peer* master = PeerOf(*room, room->master)) Relay(*room, peer.actor, master->id, bytes, true);
        return;
      }
      // Any other kind that reaches this point leaves the sender out.
      const bool toSender = kind == RpcTarget::All || kind == RpcTarget::AllBuffered;
      for (const Room::Member& member : room->members)
        if (member.actor != peer.actor || toSender) Relay(*room, peer.actor, member.peer, bytes, true);
      return;
    }
    case Op::Tick: {
      if (!needRoom()) return;
      const int view = m.Int(0);
      if (view <= 0) return Drop(peer, fmt::format("a tick of view {}", view));
      // The owner speaks for a view made through the room and for the ids of its block; the
      // scene's views (whose owners the copies decide) are checked by the copies.
      int owner = view < kViewsPerActor ? peer.actor : view / kViewsPerActor;
      if (auto handed = room->sceneOwners.find(view); handed != room->sceneOwners.end()) owner = handed->second;
      for (const Room::Made& made : room->made)
        if (made.view == view) owner = made.owner;
      if (owner != peer.actor) return Drop(peer, fmt::format("a tick of view {} that actor {} does not own", view, peer.actor));
      const std::vector<std::uint8_t> bytes = EncodeNetMessage(NetMessage(Op::TickFrom, {peer.actor, view, std::move(m.Args(1))}));
      if (bytes.empty()) return Drop(peer, "a tick too big to relay");
      ++stats_.relayed;
      for (const Room::Member& member : room->members)
        if (member.actor != peer.actor) Relay(*room, peer.actor, member.peer, bytes, options_.lockstep > 0);
      return;
    }
    case Op::Instantiate: {
      if (!needRoom()) return;
      const int view = m.Int(1);
      // Actor 2 may use 2001 to 2999; 2000 is refused, as is any id from another block. This keeps
      // two players from choosing the same id without asking the server.
      if (view / kViewsPerActor != peer.actor || view % kViewsPerActor == 0)
        return Drop(peer, fmt::format("an instantiation with view {} outside actor {}'s ids", view, peer.actor));
      for (const Room::Made& made : room->made)
        if (made.view == view) return Drop(peer, fmt::format("an instantiation of view {}, which exists", view));
      if (!std::holds_alternative<Vector3>(m.Value(2)) || !std::holds_alternative<Quaternion>(m.Value(3)))
        return Drop(peer, "an instantiation without a position and a rotation");
      if (m.Text(0).empty() || m.Text(0).size() > kMaxNameLength) return Drop(peer, "a prefab name of the wrong length");
      std::vector<std::uint8_t> bytes = EncodeNetMessage(NetMessage(Op::Instantiated, {peer.actor, m.Text(0), view, m.Value(2), m.Value(3)}));
      // The sender starts as both creator and owner. The encoded message is kept for Enter to
      // replay to joiners.
      room->made.push_back({peer.actor, peer.actor, view, bytes});
      ++stats_.relayed;
      for (const Room::Member& member : room->members)
        if (member.actor != peer.actor) Relay(*room, peer.actor, member.peer, bytes, true);
      return;
    }
    case Op::Destroy: {
      if (!needRoom()) return;
      const int view = m.Int(0);
      auto it = std::find_if(room->made.begin(), room->made.end(), [view](const Room::Made& made) { return made.view == view; });
      if (it == room->made.end()) return Drop(peer, fmt::format("a destruction of view {}, which was not instantiated", view));
      // The master client may destroy any instantiated view, other players only those they own.
      if (it->owner != peer.actor && room->master != peer.actor)
        return Drop(peer, fmt::format("a destruction of view {} by actor {}, who does not own it", view, peer.actor));
      room->made.erase(it);
      // Otherwise a joiner would be sent calls for a view that no longer exists.
      std::erase_if(room->kept, [view](const Room::Kept& k) { return k.view == view; });
      return Broadcast(*room, NetMessage(Op::Destroyed, {peer.actor, view}), peer.actor, true, peer.actor);
    }
    case Op::GetTime: return Reply(peer, NetMessage(Op::ServerTime, {ServerMilliseconds()}));
    case Op::RequestOwnership: {
      if (!needRoom()) return;
      const int view = m.Int(0);
      const std::optional<int> owner = OwnerOf(*room, view);
      if (!owner) return Drop(peer, fmt::format("an ownership request for view {}, which does not exist", view));
      // The owner decides; the room's views are the master client's to give.
      Peer* decider = PeerOf(*room, *owner != 0 ? *owner : room->master);
      // A request from the one who would decide it is ignored without an answer.
      if (!decider || decider->actor == peer.actor) return;
      return SendBytes(decider->id, EncodeNetMessage(NetMessage(Op::OwnershipRequested, {peer.actor, view})), true);
    }
    case Op::TransferOwnership: {
      if (!needRoom()) return;
      const int view = m.Int(0);
      const int to = m.Int(1);
      const std::optional<int> owner = OwnerOf(*room, view);
      if (!owner) return Drop(peer, fmt::format("an ownership transfer of view {}, which does not exist", view));
      // The master client speaks for views the room owns: with master 1, only actor 1 may give
      // away scene view 12 until it is handed to someone.
      const int speaker = *owner != 0 ? *owner : room->master;
      if (speaker != peer.actor)
        return Drop(peer, fmt::format("an ownership transfer of view {} by actor {}, who does not own it", view, peer.actor));
      if (to != 0 && !PeerOf(*room, to)) return Drop(peer, fmt::format("an ownership transfer to actor {}, who is not in the room", to));
      if (to == *owner) return;
      auto made = std::find_if(room->made.begin(), room->made.end(), [view](const Room::Made& x) { return x.view == view; });
      if (made != room->made.end()) {
        // An instantiated view needs a player as owner, since Leave removes it by that owner.
        if (to == 0) return Drop(peer, fmt::format("an ownership transfer of view {} to the room", view));
        made->owner = to;
      } else if (to == 0) {
        // A missing entry is what marks a scene view as the room's, so no 0 is stored.
        room->sceneOwners.erase(view);
      } else {
        room->sceneOwners[view] = to;
      }
      // The owner was copied before the change, so this still names the previous one. Handing
      // scene view 12 to actor 3 sends 12, 3, 0 and true.
      return Broadcast(*room, NetMessage(Op::OwnershipTransferred, {view, to, *owner, true}), 0, true, peer.actor);
    }
    case Op::FrameEnd: {
      if (!needRoom()) return;
      if (options_.lockstep <= 0) return Drop(peer, "FrameEnd on a real-time server");
      // Only the current frame can be ended, so a late or early FrameEnd cannot count towards
      // another frame.
      if (m.Int(0) != room->frame) return Drop(peer, fmt::format("FrameEnd of frame {} in frame {}", m.Int(0), room->frame));
      room->ended[peer.actor] = m.Int(0);
      return CheckLockstep(*room);
    }
    default: return Drop(peer, fmt::format("unexpected {}", OpName(m.op)));
  }
}

}  // namespace engine::net
