/*
 * Keeps one world's side of a room server connection: the link, the room and its players, the
 * listeners and the network views. Game calls mostly just send a request; the answer comes back
 * through Pump, which BeginFrame runs, and Handle applies it before telling the listeners.
 * LateFrame is the other end of the frame, where the state of views this client speaks for goes
 * out. Process-wide settings choose between an in-process server and a remote one. In lockstep
 * runs the frame number follows the server's FrameGo, and messages read while waiting for it are
 * held for the next Pump.
 */
#include "engine/net/room_client.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"
#include "engine/log/debug.h"
#include "engine/net/enet_transport.h"
#include "engine/net/in_process_server.h"
#include "engine/net/loopback_room.h"
#include "engine/net/net_message.h"
#include "engine/net/network_view.h"
#include "engine/object/game_object.h"
#include "engine/runtime/time.h"
#include "engine/runtime/world.h"

namespace engine::net {

namespace {
// Size of each actor's block of view ids: actor 2 has 2001 to 2999, as indexes start at 1. Clients
// in a room have to agree on it, or the blocks overlap.
constexpr int kViewsPerActor = 1000;

// A player as PlayerInfo and PlayerEntered give it: actor, nickname, user id, properties.
NetPlayer PlayerFrom(const NetMessage& m) {
  NetPlayer p;
  p.actorNumber = m.Int(0);
  p.nickName = m.Text(1);
  p.userId = m.Text(2);
  p.customProperties = m.Props(3);
  return p;
}

struct ProcessSettings {
  std::string host;  // empty: in-process
  int port = 0;
  int slot = -1;
  std::unique_ptr<InProcessServer> server;
};
ProcessSettings& Settings() {
  static ProcessSettings settings;
  return settings;
}
}  // namespace

void RoomClient::UseServer(const std::string& host, int port) {
  Settings().host = host;
  Settings().port = port;
}

void RoomClient::UseInProcessServer() { Settings().host.clear(); }

// The server is built on the first call and kept. Its lockstep option is read only then, so
// UseLockstep has to come earlier to have an effect on it.
InProcessServer& RoomClient::ProcessServer() {
  ProcessSettings& s = Settings();
  if (!s.server) {
    RoomServerOptions options;
    options.lockstep = s.slot >= 0 ? 1 : 0;
    s.server = std::make_unique<InProcessServer>(options);
  }
  return *s.server;
}

void RoomClient::UseLockstep(int slot) { Settings().slot = slot; }

int RoomClient::LockstepSlot() { return Settings().slot; }

// Returns whether a link was started, not whether the server accepted: OnConnected or
// OnDisconnected tells that later. The in-process branch has no failure to report here.
bool RoomClient::ConnectUsingSettings() {
  lockstep_ = Settings().slot >= 0;
  if (Settings().host.empty()) {
    ConnectInProcess(ProcessServer());
    return true;
  }
  return ConnectToServer(Settings().host, Settings().port);
}

RoomClient::~RoomClient() {
  if (link_) link_->Close();
  link_.reset();
  // Views outlive no world, but a view freed after its client must not reach back into it.
  for (NetworkView* view : views_) view->world_ = nullptr;
}

// Takes over the new link and starts from Connecting; Pump sends Hello when the link reports
// Opened. An old link is closed without OnDisconnected, so listeners do not see a replaced
// connection as a loss.
void RoomClient::ConnectWith(std::unique_ptr<ClientTransport> link) {
  if (link_) {
    link_->Close();
    Reset(DisconnectCause::DisconnectByClientLogic, false);
  }
  link_ = std::move(link);
  slot_ = LockstepSlot();
  state_ = ClientState::Connecting;
  linkOpened_ = false;
}

void RoomClient::ConnectInProcess(InProcessServer& server) { ConnectWith(server.Connect()); }

bool RoomClient::ConnectToServer(const std::string& host, int port) {
  std::unique_ptr<ClientTransport> link = ConnectEnet(host, port);
  if (!link) return false;
  ConnectWith(std::move(link));
  return true;
}

void RoomClient::Connect(LoopbackRoom& room) {
  ConnectWith(room.Server().Connect());
  // Set after ConnectWith, whose Reset clears autoJoin_ when a link was already up. Welcome turns
  // it into a JoinRoom request.
  autoJoin_ = room.Name();
  // The loopback room is joined at once: the in-process link answers inside these polls.
  Pump();
}

// Listeners are not told from inside this call: the cause is queued and OnDisconnected runs at the
// next Pump. Without a link nothing is queued.
void RoomClient::Disconnect() {
  if (!link_) return;
  link_->Close();
  link_.reset();
  Reset(DisconnectCause::DisconnectByClientLogic, true);
}

bool RoomClient::IsConnected() const {
  // A move to another server with a ticket keeps the client online.
  return link_ && ((state_ != ClientState::Disconnected && state_ != ClientState::Connecting) || !ticket_.empty());
}

// Joining and Leaving count as not ready, so a second room request is refused until the first is
// answered.
bool RoomClient::IsConnectedAndReady() const {
  return IsConnected() && state_ != ClientState::Joining && state_ != ClientState::Leaving;
}

// Ends the room, the lobby and any pending join or ticket, but keeps the nickname and own
// properties in local_ for the next connection. Callers drop or replace link_ themselves. With
// notify false the caller either tells the listeners itself or means the change to be silent.
void RoomClient::Reset(DisconnectCause cause, bool notify) {
  // Objects other players made go with the room.
  LeaveRoomLocally();
  state_ = ClientState::Disconnected;
  lastCause_ = cause;
  inLobby_ = false;
  autoJoin_.clear();
  ticket_.clear();
  if (notify) disconnects_.push_back(cause);
}

void RoomClient::LeaveRoomLocally() {
  // Collected first, because destroying an object can take its view out of views_ and reorder the
  // table. The test needs local_.actorNumber, so it runs before that is zeroed; the local actor's
  // own objects stay.
  std::vector<GameObject*> remote;
  for (NetworkView* view : views_)
    if (view->instantiated_ && view->OwnerActorNumber() != local_.actorNumber) remote.push_back(&view->gameObject());
  for (GameObject* go : remote) engine::Destroy(go);
  room_.reset();
  players_.clear();
  pendingPlayers_.clear();
  local_.actorNumber = 0;
  local_.isMasterClient = false;
}

void RoomClient::SendMessage(const NetMessage& m, bool reliable) {
  if (!link_) return;
  std::string error;
  std::vector<std::uint8_t> bytes = EncodeNetMessage(m, &error);
  if (bytes.empty()) {
    Debug::LogWarning("Room client could not send {}: {}", OpName(m.op), error);
    return;
  }
  link_->Send(std::move(bytes), reliable);
}

void RoomClient::JoinLobby(const TypedLobby& lobby) {
  if (!IsConnected() || InRoom()) return;
  SendMessage(NetMessage(Op::JoinLobby, {lobby.name, static_cast<std::int32_t>(lobby.type)}), true);
}

void RoomClient::LeaveLobby() {
  if (!inLobby_) return;
  SendMessage(NetMessage(Op::LeaveLobby, {}), true);
}

void RoomClient::GetRoomList(const TypedLobby& lobby) {
  if (!IsConnected()) return;
  SendMessage(NetMessage(Op::GetRoomList, {lobby.name}), true);
}

// True means the request was made, not that a room was found: Joined or OpFailed ends the Joining
// state later. CreateRoom and JoinRoom work the same way.
bool RoomClient::JoinRandomRoom(const Properties& expected, std::uint8_t maxPlayers, const TypedLobby& lobby) {
  if (!IsConnectedAndReady() || InRoom()) return false;
  state_ = ClientState::Joining;
  SendMessage(NetMessage(Op::JoinRandom, {lobby.name, expected, static_cast<std::int32_t>(maxPlayers)}), true);
  return true;
}

bool RoomClient::CreateRoom(const std::string& name, const RoomOptions& options, const TypedLobby& lobby) {
  if (!IsConnectedAndReady() || InRoom()) return false;
  state_ = ClientState::Joining;
  std::vector<RpcValue> keys(options.customRoomPropertiesForLobby.begin(), options.customRoomPropertiesForLobby.end());
  SendMessage(NetMessage(Op::CreateRoom, {name, lobby.name, static_cast<std::int32_t>(options.maxPlayers), options.isVisible,
                                          options.isOpen, options.publishUserId, options.customRoomProperties, std::move(keys)}),
              true);
  return true;
}

bool RoomClient::JoinRoom(const std::string& name) {
  if (!IsConnectedAndReady() || InRoom()) return false;
  state_ = ClientState::Joining;
  SendMessage(NetMessage(Op::JoinRoom, {name, std::string()}), true);
  return true;
}

// Room and roster stay as they are until the server's LeftRoom arrives, where LeaveRoomLocally
// clears them. The Leaving state makes a second call return false.
bool RoomClient::LeaveRoom(bool becomeInactive) {
  (void)becomeInactive;
  if (!InRoom() || state_ == ClientState::Leaving) return false;
  state_ = ClientState::Leaving;
  SendMessage(NetMessage(Op::LeaveRoom, {becomeInactive}), true);
  return true;
}

// room_ is not changed here; RoomPropsChanged merges the change when the server sends it, so
// reading a property right after still gives the old value.
bool RoomClient::SetRoomProperties(const Properties& changes) {
  if (!InRoom()) return false;
  SendMessage(NetMessage(Op::SetRoomProps, {changes}), true);
  return true;
}

bool RoomClient::SetRoomOpen(bool open) {
  if (!InRoom()) return false;
  SendMessage(NetMessage(Op::SetRoomFlags, {open, room_->isVisible}), true);
  return true;
}

bool RoomClient::SetRoomVisible(bool visible) {
  if (!InRoom()) return false;
  SendMessage(NetMessage(Op::SetRoomFlags, {room_->isOpen, visible}), true);
  return true;
}

const NetPlayer* RoomClient::FindPlayer(int actorNumber) const {
  for (const NetPlayer& p : players_)
    if (p.actorNumber == actorNumber) return &p;
  return nullptr;
}

NetPlayer* RoomClient::MutablePlayer(int actor) {
  for (NetPlayer& p : players_)
    if (p.actorNumber == actor) return &p;
  return nullptr;
}

// local_ keeps the name through reconnects and Hello sends it, so it can be set before connecting.
// The roster entry is updated at once as well.
void RoomClient::SetNickName(const std::string& nickname) {
  local_.nickName = nickname;
  if (NetPlayer* me = MutablePlayer(local_.actorNumber)) me->nickName = nickname;
  if (IsConnected()) SendMessage(NetMessage(Op::SetNickname, {nickname}), true);
}

// Merged into local_ at once, unlike room properties, and sent again after each Welcome. Outside a
// room actorNumber is 0, the same number Welcome uses for the local player.
void RoomClient::SetLocalPlayerProperties(const Properties& changes) {
  local_.customProperties.Merge(changes);
  if (IsConnected()) SendMessage(NetMessage(Op::SetPlayerProps, {local_.actorNumber, changes}), true);
}

bool RoomClient::SetPlayerProperties(int actorNumber, const Properties& changes) {
  if (actorNumber == local_.actorNumber) {
    SetLocalPlayerProperties(changes);
    return true;
  }
  if (!InRoom() || !FindPlayer(actorNumber)) return false;
  SendMessage(NetMessage(Op::SetPlayerProps, {actorNumber, changes}), true);
  return true;
}

bool RoomClient::IsMasterClient() const { return room_ && room_->masterClientId == local_.actorNumber; }

bool RoomClient::SetMasterClient(int actorNumber) {
  if (!IsMasterClient() || !FindPlayer(actorNumber)) return false;
  SendMessage(NetMessage(Op::SetMaster, {actorNumber}), true);
  return true;
}

void RoomClient::AddCallbackTarget(RoomCallbacks& target) {
  if (std::find(listeners_.begin(), listeners_.end(), &target) == listeners_.end()) listeners_.push_back(&target);
}

void RoomClient::RemoveCallbackTarget(RoomCallbacks& target) {
  // A listener may go while it is being told something; its place is emptied, not erased.
  for (RoomCallbacks*& l : listeners_)
    if (l == &target) l = nullptr;
}

template <class F>
void RoomClient::Notify(F&& f) {
  // The count is taken up front, so a listener added during the call hears only later events.
  // Indexing rather than iterating survives the vector growing.
  const std::size_t n = listeners_.size();
  for (std::size_t i = 0; i < n && i < listeners_.size(); ++i)
    if (RoomCallbacks* l = listeners_[i]) f(*l);
  // While Pump runs, an outer Notify may still be walking the list, so Pump removes the emptied
  // places at its end.
  if (!notifying_) std::erase(listeners_, nullptr);
}

// Nothing runs on the local copy here, even for RpcTarget::All; the server sends the call back and
// HandleRpc runs it in Pump.
void RoomClient::Send(const NetworkView& view, const std::string& method, RpcTarget target,
                      const std::vector<RpcValue>& args, int targetActor) {
  if (!InRoom()) return;
  std::string error;
  std::vector<std::uint8_t> bytes = EncodeNetMessage(
      NetMessage(Op::Rpc, {view.viewID, method, static_cast<std::int32_t>(target), targetActor, args}), &error);
  if (bytes.empty() || method.empty() || method.size() > kMaxKeyLength) {
    Debug::LogWarning("Remote call '{}' on view {} not sent: {}", method, view.viewID,
                      bytes.empty() ? error : std::string("a method name of the wrong length"));
    return;
  }
  link_->Send(std::move(bytes), true);
}

GameObject* RoomClient::Instantiate(const std::string& prefabName, const Vector3& position, const Quaternion& rotation) {
  if (!InRoom()) return nullptr;
  if (std::find(prefabs_.begin(), prefabs_.end(), prefabName) == prefabs_.end()) {
    Debug::LogWarning("Cannot instantiate '{}': not a network prefab", prefabName);
    return nullptr;
  }
  // The index runs from 1 to 999 and restarts with each Joined; destroying an object does not give
  // its id back.
  if (nextViewIndex_ >= kViewsPerActor) {
    Debug::LogWarning("Cannot instantiate '{}': no view ids left", prefabName);
    return nullptr;
  }
  const int viewID = local_.actorNumber * kViewsPerActor + nextViewIndex_;
  // The local copy is built first: if the prefab is missing or has no view, no id is used up and
  // nothing is sent.
  GameObject* go = MakeNetworkObject(local_.actorNumber, prefabName, viewID, position, rotation);
  if (!go) return nullptr;
  ++nextViewIndex_;
  SendMessage(NetMessage(Op::Instantiate, {prefabName, viewID, RpcValue(position), RpcValue(rotation)}), true);
  return go;
}

// Shared by the local Instantiate and the server's Instantiated message. Id, owner and the
// instantiated_ mark are set before OnNetworkInstantiate, so a component told there finds them in
// place.
GameObject* RoomClient::MakeNetworkObject(int owner, const std::string& prefabName, int viewID, const Vector3& position,
                                          const Quaternion& rotation) {
  const Prefab* prefab = Resources::Load<Prefab>(prefabName);
  if (!prefab) {
    Debug::LogWarning("Cannot instantiate '{}': no such prefab", prefabName);
    return nullptr;
  }
  GameObject* go = engine::Instantiate(*prefab, position, rotation);
  NetworkView* view = go ? go->GetComponent<NetworkView>() : nullptr;
  if (!view) {
    Debug::LogWarning("Cannot instantiate '{}': the prefab has no network view", prefabName);
    if (go) engine::Destroy(go);
    return nullptr;
  }
  view->viewID = viewID;
  view->SetOwner(owner);
  view->instantiated_ = true;
  const InstantiationInfo info{owner, view, serverTime_};
  for (NetworkInstantiated* told : go->GetComponentsInChildren<NetworkInstantiated>()) told->OnNetworkInstantiate(info);
  return go;
}

// Allowed for the owner or the master client, and only for objects made through the network. Views
// placed in a scene return false.
bool RoomClient::Destroy(GameObject& object) {
  NetworkView* view = object.GetComponent<NetworkView>();
  if (!InRoom() || !view || !view->instantiated_) return false;
  if (view->OwnerActorNumber() != local_.actorNumber && !IsMasterClient()) return false;
  SendMessage(NetMessage(Op::Destroy, {view->viewID}), true);
  engine::Destroy(&object);
  return true;
}

void RoomClient::AddView(NetworkView& view) {
  view.slot_ = views_.size();
  views_.push_back(&view);
}

// Fills the gap with the last view instead of shifting the rest: with slots 0, 1 and 2, removing 0
// moves the view of slot 2 to slot 0. The check at the top makes a second removal do nothing, as
// slot_ is then the largest size_t.
void RoomClient::RemoveView(NetworkView& view) {
  if (view.slot_ >= views_.size() || views_[view.slot_] != &view) return;
  views_[view.slot_] = views_.back();
  views_[view.slot_]->slot_ = view.slot_;
  views_.pop_back();
  view.slot_ = static_cast<std::size_t>(-1);
}

// Returns null for an unknown id. Table order says nothing about age once RemoveView has moved
// views, so the lowest instance id decides between equal ids.
NetworkView* RoomClient::FindView(int viewID) const {
  // A room holds a few views (one per car); the first made wins a clash.
  NetworkView* found = nullptr;
  for (NetworkView* view : views_)
    if (view->viewID == viewID && !view->IsDestroyRequested() &&
        (!found || view->GetInstanceID() < found->GetInstanceID()))
      found = view;
  return found;
}

void RoomClient::BeginFrame() { Pump(); }

void RoomClient::Pump() {
  notifying_ = true;
  // Exchanged out first, so a Disconnect made inside OnDisconnected queues for the next Pump
  // instead of growing the list being walked.
  for (DisconnectCause cause : std::exchange(disconnects_, {})) Notify([cause](RoomCallbacks& l) { l.OnDisconnected(cause); });
  // Polling may answer at once (in-process); go on until nothing new arrives. A lockstep run
  // also waits out a connection, join or leave under way, so it ends in the same frame each run.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  // Only polls that brought events count as rounds, so at most 64 batches are handled in one Pump
  // and the rest wait.
  for (int round = 0; link_ && round < 64;) {
    // Events read by EndLockstepFrameAndWait come before anything polled now, which keeps the
    // order they arrived in.
    std::vector<LinkEvent> events = std::exchange(held_, {});
    link_->Poll(events);
    if (events.empty()) {
      const bool underWay = state_ == ClientState::Connecting || state_ == ClientState::Joining || state_ == ClientState::Leaving;
      if (!lockstep_ || !underWay || std::chrono::steady_clock::now() > deadline) break;
      link_->Flush();
      std::this_thread::sleep_for(std::chrono::microseconds(200));
      continue;
    }
    ++round;
    for (LinkEvent& e : events) {
      // A handled event may have closed the link; what is left of the batch is then dropped.
      if (!link_) break;
      if (e.kind == LinkEvent::Kind::Opened) {
        linkOpened_ = true;
        // ticket_ is empty unless another server sent the client here, and slot_ is negative
        // outside lockstep.
        const std::string version = GameVersion.empty() ? std::string("0.0") : GameVersion;
        SendMessage(NetMessage(Op::Hello, {version, local_.nickName, local_.userId, ticket_, slot_}), true);
      } else if (e.kind == LinkEvent::Kind::Closed) {
        // The link and room are gone before listeners hear of it, so one that connects again from
        // OnDisconnected is not undone by Reset.
        link_.reset();
        Reset(e.cause, false);
        Notify([cause = e.cause](RoomCallbacks& l) { l.OnDisconnected(cause); });
      } else {
        Handle(e.bytes);
      }
    }
  }
  notifying_ = false;
  std::erase(listeners_, nullptr);
}

void RoomClient::Handle(const std::vector<std::uint8_t>& bytes) {
  std::string error;
  std::optional<NetMessage> decoded = DecodeNetMessage(bytes, &error);
  if (!decoded) {
    Debug::LogWarning("Room client dropped a message from the server: {}", error);
    return;
  }
  NetMessage& m = *decoded;
  switch (m.op) {
    case Op::Welcome: {
      serverTime_ = m.Int(0);
      // A ticket means this server was reached through Moved: the client stays Joining and
      // listeners hear nothing, as to them the connection never broke.
      const bool moving = !ticket_.empty();
      if (state_ == ClientState::Connecting) state_ = moving ? ClientState::Joining : ClientState::ConnectedToMaster;
      // The local player has no actor number yet, hence 0. Goes out ahead of the JoinRoom below.
      if (!local_.customProperties.Empty()) SendMessage(NetMessage(Op::SetPlayerProps, {0, local_.customProperties}), true);
      if (!autoJoin_.empty()) {
        state_ = ClientState::Joining;
        SendMessage(NetMessage(Op::JoinRoom, {autoJoin_, std::string()}), true);
        autoJoin_.clear();
      }
      if (moving) return;
      Notify([](RoomCallbacks& l) { l.OnConnected(); });
      Notify([](RoomCallbacks& l) { l.OnConnectedToMaster(); });
      return;
    }
    case Op::Refused: {
      const auto cause = static_cast<DisconnectCause>(m.Int(0));
      Debug::LogWarning("The room server refused the connection: {}", m.Text(1));
      if (link_) link_->Close();
      link_.reset();
      // Not queued in disconnects_, since listeners can be told right here inside Pump.
      Reset(cause, false);
      Notify([cause](RoomCallbacks& l) { l.OnDisconnected(cause); });
      return;
    }
    case Op::LobbyJoined:
      inLobby_ = true;
      return Notify([](RoomCallbacks& l) { l.OnJoinedLobby(); });
    case Op::LobbyLeft:
      inLobby_ = false;
      return Notify([](RoomCallbacks& l) { l.OnLeftLobby(); });
    case Op::RoomInfo: {
      RoomInfo info;
      info.name = m.Text(0);
      info.playerCount = m.Int(1);
      info.maxPlayers = static_cast<std::uint8_t>(m.Int(2));
      info.isOpen = m.Bool(3);
      info.customProperties = m.Props(4);
      info.removedFromList = m.Bool(5);
      // Rooms arrive one message each and gather here until RoomListEnd hands the whole list to
      // listeners.
      roomList_.push_back(std::move(info));
      return;
    }
    case Op::RoomListEnd: {
      const std::vector<RoomInfo> list = std::exchange(roomList_, {});
      return Notify([&list](RoomCallbacks& l) { l.OnRoomListUpdate(list); });
    }
    // These come before Joined, which takes the gathered players as the new roster.
    case Op::PlayerInfo: pendingPlayers_.push_back(PlayerFrom(m)); return;
    case Op::Joined: {
      local_.actorNumber = m.Int(0);
      NetRoom room;
      room.name = m.Text(1);
      room.maxPlayers = static_cast<std::uint8_t>(m.Int(2));
      room.isOpen = m.Bool(3);
      room.isVisible = m.Bool(4);
      room.masterClientId = m.Int(5);
      room.customProperties = m.Props(6);
      for (const RpcValue& key : m.Args(7))
        if (const auto* s = std::get_if<std::string>(&key)) room.propertiesListedInLobby.push_back(*s);
      room_ = std::move(room);
      players_ = std::exchange(pendingPlayers_, {});
      for (NetPlayer& p : players_) p.isLocal = p.actorNumber == local_.actorNumber;
      RefreshRoster();
      state_ = ClientState::Joined;
      // View ids are tied to the actor number just given, so counting starts over.
      nextViewIndex_ = 1;
      ticket_.clear();
      inLobby_ = false;
      if (m.Bool(8)) Notify([](RoomCallbacks& l) { l.OnCreatedRoom(); });
      return Notify([](RoomCallbacks& l) { l.OnJoinedRoom(); });
    }
    case Op::OpFailed: {
      const auto op = static_cast<Op>(m.Int(0));
      const int code = m.Int(1);
      const std::string message = m.Text(2);
      // Only a failed join or create falls back; a failure of another operation while in a room
      // leaves the state alone.
      if (state_ == ClientState::Joining) state_ = ClientState::ConnectedToMaster;
      pendingPlayers_.clear();
      ticket_.clear();
      if (op == Op::JoinRandom) return Notify([&](RoomCallbacks& l) { l.OnJoinRandomFailed(code, message); });
      if (op == Op::CreateRoom) return Notify([&](RoomCallbacks& l) { l.OnCreateRoomFailed(code, message); });
      if (op == Op::JoinRoom) return Notify([&](RoomCallbacks& l) { l.OnJoinRoomFailed(code, message); });
      Debug::LogWarning("Room operation {} failed: {} ({})", OpName(op), message, code);
      return;
    }
    case Op::ServerTime: serverTime_ = m.Int(0); return;
    case Op::Moved: {
      // The room lives on another server: go there with the ticket, unseen by listeners.
      const std::string host = m.Text(0);
      const int port = m.Int(1);
      const std::string ticket = m.Text(2);
      // The old link goes first: ConnectWith would otherwise see it and Reset.
      if (link_) link_->Close();
      link_.reset();
      if (!ConnectToServer(host, port)) {
        Reset(DisconnectCause::ExceptionOnConnect, false);
        return Notify([](RoomCallbacks& l) { l.OnDisconnected(DisconnectCause::ExceptionOnConnect); });
      }
      // Set after ConnectToServer, which leaves the state at Connecting. Hello has not gone out
      // yet, as it waits for Opened in a later poll, so it still carries the ticket.
      ticket_ = ticket;
      state_ = ClientState::Joining;
      return;
    }
    default: break;
  }
  // The messages below change or use the room; one that comes after leaving finds no room_ and is
  // dropped here.
  if (!room_) {
    Debug::LogWarning("Room client dropped {} outside a room", OpName(m.op));
    return;
  }
  switch (m.op) {
    case Op::PlayerEntered: {
      NetPlayer p = PlayerFrom(m);
      if (FindPlayer(p.actorNumber)) return;
      players_.push_back(p);
      RefreshRoster();
      const NetPlayer copy = players_.back();
      return Notify([&copy](RoomCallbacks& l) { l.OnPlayerEnteredRoom(copy); });
    }
    case Op::PlayerLeft: {
      const NetPlayer* p = FindPlayer(m.Int(0));
      if (!p) return;
      // Copied because the erase below invalidates p, and listeners still need the data.
      const NetPlayer copy = *p;
      std::erase_if(players_, [&copy](const NetPlayer& q) { return q.actorNumber == copy.actorNumber; });
      RefreshRoster();
      return Notify([&copy](RoomCallbacks& l) { l.OnPlayerLeftRoom(copy); });
    }
    case Op::RoomPropsChanged: {
      room_->customProperties.Merge(m.Props(1));
      const Properties& changed = m.Props(1);
      const int sender = m.Int(0);
      return Notify([&](RoomCallbacks& l) { l.OnRoomPropertiesUpdate(changed, sender); });
    }
    case Op::PlayerPropsChanged: {
      NetPlayer* p = MutablePlayer(m.Int(1));
      if (!p) return;
      p->customProperties.Merge(m.Props(2));
      // local_ holds the copy that outlives the room, so changes made by others to the local
      // player are kept there too.
      if (p->isLocal) local_.customProperties.Merge(m.Props(2));
      const NetPlayer copy = *p;
      const int sender = m.Int(0);
      return Notify([&](RoomCallbacks& l) { l.OnPlayerPropertiesUpdate(copy, m.Props(2), sender); });
    }
    case Op::NicknameChanged:
      if (NetPlayer* p = MutablePlayer(m.Int(0))) p->nickName = m.Text(1);
      return;
    case Op::MasterChanged: {
      room_->masterClientId = m.Int(0);
      RefreshRoster();
      const NetPlayer* p = FindPlayer(m.Int(0));
      if (!p) return;
      const NetPlayer copy = *p;
      return Notify([&copy](RoomCallbacks& l) { l.OnMasterClientSwitched(copy); });
    }
    case Op::RoomFlags:
      room_->isOpen = m.Bool(0);
      room_->isVisible = m.Bool(1);
      return;
    case Op::LeftRoom: {
      LeaveRoomLocally();
      state_ = ClientState::ConnectedToMaster;
      Notify([](RoomCallbacks& l) { l.OnLeftRoom(); });
      return Notify([](RoomCallbacks& l) { l.OnConnectedToMaster(); });
    }
    case Op::RpcFrom: return HandleRpc(m.Int(0), m.Int(1), m.Text(2), std::move(m.Args(3)));
    case Op::TickFrom: {
      NetworkView* view = FindView(m.Int(1));
      if (!view) {
        Debug::LogWarning("Dropped the state of view {} from actor {}: no such view", m.Int(1), m.Int(0));
        return;
      }
      (void)view->ReadObserved(m.Int(0), std::move(m.Args(2)));
      return;
    }
    case Op::Instantiated: {
      const int owner = m.Int(0);
      const std::string& prefab = m.Text(1);
      const int viewID = m.Int(2);
      if (std::find(prefabs_.begin(), prefabs_.end(), prefab) == prefabs_.end()) {
        Debug::LogWarning("Refused to instantiate '{}' for actor {}: not a network prefab", prefab, owner);
        return;
      }
      // An id in use is refused so that calls and state for it keep reaching the same object.
      if (FindView(viewID)) {
        Debug::LogWarning("Refused to instantiate '{}' for actor {}: view {} exists", prefab, owner, viewID);
        return;
      }
      const auto* position = std::get_if<Vector3>(&m.Value(3));
      const auto* rotation = std::get_if<Quaternion>(&m.Value(4));
      if (!position || !rotation) return;
      (void)MakeNetworkObject(owner, prefab, viewID, *position, *rotation);
      return;
    }
    case Op::Destroyed: {
      NetworkView* view = FindView(m.Int(1));
      if (view && view->instantiated_) engine::Destroy(&view->gameObject());
      return;
    }
    // max keeps the count from falling back: EndLockstepFrameAndWait may have taken its number
    // from this same message before Pump handles it.
    case Op::FrameGo: lockstepFrame_ = std::max(lockstepFrame_, m.Int(0)); return;
    case Op::OwnershipRequested: {
      NetworkView* view = FindView(m.Int(1));
      if (!view) return;
      const NetPlayer* requester = FindPlayer(m.Int(0));
      const NetPlayer copy = requester ? *requester : NetPlayer{};
      return Notify([view, &copy](RoomCallbacks& l) { l.OnOwnershipRequest(*view, copy); });
    }
    case Op::OwnershipTransferred: {
      NetworkView* view = FindView(m.Int(0));
      if (!view) return;
      view->SetOwner(m.Int(1));
      if (!m.Bool(3)) return;  // a joiner learns how things stand, nothing happened
      NetPlayer previous;
      if (const NetPlayer* p = FindPlayer(m.Int(2))) previous = *p;
      // Set even when the previous owner has left the roster, so listeners at least get the
      // number.
      previous.actorNumber = m.Int(2);
      return Notify([view, &previous](RoomCallbacks& l) { l.OnOwnershipTransfered(*view, previous); });
    }
    default: Debug::LogWarning("Room client dropped an unexpected {}", OpName(m.op)); return;
  }
}

// Brings the values derived from players_ and masterClientId back in step; has to run after the
// roster or the master changes.
void RoomClient::RefreshRoster() {
  const int master = room_ ? room_->masterClientId : 0;
  for (NetPlayer& p : players_) {
    p.isMasterClient = p.actorNumber == master;
    if (p.isLocal) {
      p.nickName = local_.nickName.empty() ? p.nickName : local_.nickName;
    }
  }
  if (room_) room_->playerCount = static_cast<int>(players_.size());
  local_.isMasterClient = room_ && master == local_.actorNumber;
}

void RoomClient::HandleRpc(int sender, int viewID, const std::string& method, std::vector<RpcValue> args) {
  NetworkView* view = FindView(viewID);
  // Views without an id hold 0, so FindView(0) could hit one of them; 0 is therefore refused
  // outright.
  if (!view || viewID == 0) {
    Debug::LogWarning("Dropped remote call '{}' from actor {}: no view {}", method, sender, viewID);
    return;
  }
  RpcMessage message{viewID, method, std::move(args)};
  (void)view->Receive(sender, message);
}

void RoomClient::RefreshServerTimestamp() {
  if (IsConnected()) SendMessage(NetMessage(Op::GetTime, {}), true);
}

void RoomClient::RequestOwnership(const NetworkView& view) {
  if (InRoom()) SendMessage(NetMessage(Op::RequestOwnership, {view.viewID}), true);
}

// Asks only; owner_ changes on OwnershipTransferred, so IsMine keeps its answer until then.
void RoomClient::TransferOwnership(const NetworkView& view, int actorNumber) {
  if (InRoom()) SendMessage(NetMessage(Op::TransferOwnership, {view.viewID, actorNumber}), true);
}

void RoomClient::EndLockstepFrame() {
  if (!InRoom()) return;
  SendMessage(NetMessage(Op::FrameEnd, {lockstepFrame_}), true);
}

// Ends the frame and blocks until the server lets the next begin: at frame 12 it waits for a
// FrameGo of 13 or more. Returns true at once outside a lockstep room, false on a closed link or
// timeout.
bool RoomClient::EndLockstepFrameAndWait(double timeoutSeconds) {
  if (!lockstep_ || !InRoom() || !link_) return true;
  const int frame = lockstepFrame_;
  EndLockstepFrame();
  link_->Flush();
  const auto start = std::chrono::steady_clock::now();
  // An index, not an iterator, as Poll may reallocate held_. Nothing is removed: these events stay
  // for Pump to handle, a Closed one included.
  std::size_t scanned = held_.size();
  while (link_) {
    link_->Poll(held_);
    for (; scanned < held_.size(); ++scanned) {
      const LinkEvent& e = held_[scanned];
      if (e.kind == LinkEvent::Kind::Closed) return false;
      // The first byte is the operation, so other messages are passed over without decoding.
      if (e.kind != LinkEvent::Kind::Message || e.bytes.empty() || e.bytes[0] != static_cast<std::uint8_t>(Op::FrameGo)) continue;
      std::optional<NetMessage> go = DecodeNetMessage(e.bytes);
      if (go && go->Int(0) > frame) {
        lockstepFrame_ = go->Int(0);
        return true;
      }
    }
    if (std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() > timeoutSeconds) {
      Debug::LogWarning("Lockstep frame {} did not end within {} s", frame, timeoutSeconds);
      return false;
    }
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  return false;
}

void RoomClient::LateFrame(float deltaTime) {
  if (!InRoom()) return;
  sendClock_ += deltaTime;
  const float now = Time::time();
  // A rate of 10 gives 0.1 s between states of one view; 0 or less sends every frame.
  const float period = serializationRate > 0 ? 1.0f / static_cast<float>(serializationRate) : 0.0f;
  for (NetworkView* view : views_) {
    // A view without an id (a parked game model of the offline city) is nobody's to share.
    if (view->viewID <= 0 || view->observedComponents.empty() || !view->IsMine()) continue;
    // lastTick_ starts at -1, so a new view sends at once. The 1e-4 s slack keeps a rounding error
    // from pushing a due state to the next frame.
    if (view->lastTick_ >= 0 && now - view->lastTick_ < period - 1e-4f) continue;
    // Marked before writing, so a view with nothing to write is also asked just once a period.
    view->lastTick_ = now;
    const NetworkStream stream = view->WriteObserved();
    if (stream.Values().empty()) continue;
    std::string error;
    std::vector<std::uint8_t> bytes = EncodeNetMessage(NetMessage(Op::Tick, {view->viewID, stream.Values()}), &error);
    if (bytes.empty()) {
      Debug::LogWarning("The state of view {} was not sent: {}", view->viewID, error);
      continue;
    }
    // Unreliable in normal play, as the next state replaces a lost one; reliable in lockstep,
    // where a lost state would make runs differ.
    link_->Send(std::move(bytes), lockstep_);
  }
  if (sendRate > 0 && sendClock_ >= 1.0f / static_cast<float>(sendRate)) {
    sendClock_ = 0;
    link_->Flush();
  }
}

}  // namespace engine::net
