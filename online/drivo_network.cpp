/*
 * Caches what the room client reports and forwards it. The gateway, the local player, the room and
 * the player list sit in one record per world, reached through static accessors, so callers need
 * no object of their own. A client callback that changes this record normally does so before
 * telling the listener, which can then query the accessors from inside its handler; leaving a room
 * is the exception. Records of players and the room are snapshots, and their reading methods go
 * back to the client for current values.
 */
#include "online/drivo_network.h"

#include <algorithm>
#include <stdexcept>

#include "engine/assets/asset.h"
#include "engine/assets/resources.h"
#include "engine/log/debug.h"
#include "engine/math/random.h"
#include "engine/net/network_view.h"
#include "engine/net/room_client.h"
#include "engine/object/game_object.h"
#include "engine/object/ref.h"
#include "engine/runtime/application.h"
#include "engine/runtime/world.h"
#include "engine/runtime/world_local.h"
#include "ui/version_utility.h"

namespace {

// One such record exists per world. `player` is filled from connecting to disconnecting, while
// `room` and `playerList` are filled on joining a room and emptied on leaving it.
struct State {
  engine::Ref<DrivoNetwork> instance;
  std::optional<DrivoNetwork::NetworkRoom> room;
  std::optional<DrivoNetwork::NetworkPlayer> player;
  std::vector<engine::net::NetPlayer> playerList;
};

State& Current() { return engine::WorldLocal<State>(); }

// Used for the log line only. Whatever is not one of the five named targets is written as
// "Player".
const char* TargetName(engine::net::RpcTarget target) {
  switch (target) {
    case engine::net::RpcTarget::All: return "All";
    case engine::net::RpcTarget::Others: return "Others";
    case engine::net::RpcTarget::AllBuffered: return "AllBuffered";
    case engine::net::RpcTarget::OthersBuffered: return "OthersBuffered";
    case engine::net::RpcTarget::MasterClient: return "MasterClient";
    default: return "Player";
  }
}

// The listener, read again before every call (a call may end the stay and clear it).
template <class F>
void Tell(DrivoNetwork& self, F&& call) {
  // A null listener is a normal state, as after Disconnect: the event is dropped here, while the
  // callback's own bookkeeping still runs.
  if (self.callbacks) call(*self.callbacks);
}

}  // namespace

// ---- NetworkPlayer ----

std::optional<DrivoNetwork::NetworkPlayer> DrivoNetwork::NetworkPlayer::With(const engine::net::NetPlayer* player) {
  if (!player) return std::nullopt;
  NetworkPlayer record;
  // Must come before the three reads below: Car, TuningState and SocialID go through Live, which
  // needs the local flag and actor number of this copy to find the client's record.
  record.Player = *player;
  record.carId = record.Car();
  record.tuningState = record.TuningState();
  record.googlePlayId = record.SocialID();
  return record;
}

// Gives the client's present record by value. The local player is recognised by its flag, not its
// number, because the number is only learned in a room. A player the client no longer knows falls
// back to the copy last seen, so names and properties stay readable after someone leaves.
engine::net::NetPlayer DrivoNetwork::NetworkPlayer::Live() const {
  engine::net::RoomClient& client = Client();
  if (Player.isLocal) return client.LocalPlayer();
  if (const engine::net::NetPlayer* now = client.FindPlayer(Player.actorNumber)) return *now;
  return Player;
}

void DrivoNetwork::NetworkPlayer::SetNickname(const std::string& nickname) {
  if (Player.isLocal) Client().SetNickName(nickname);
  // For a remote player this touches the copy alone, and Nickname keeps returning the client's
  // name as long as the client still finds that player.
  Player.nickName = nickname;
}

// Reads the record's own fields, not the live properties, so values given to SetCar and its
// siblings take effect here before the service has heard of them.
engine::net::Properties DrivoNetwork::NetworkPlayer::GenerateProperties() const {
  engine::net::Properties properties;
  properties.Set(PLAYER_CAR_PROPERTY, carId);
  properties.Set(SOCIAL_ID_PROPERTY, googlePlayId);
  properties.Set(TUNING_STATE_PROPERTY, tuningState);
  return properties;
}

DrivoNetwork::NetworkPlayer& DrivoNetwork::NetworkPlayer::Save() {
  // A remote player's record publishes nothing. The call still returns the record, so it can be
  // chained either way.
  if (Player.isLocal) Client().SetLocalPlayerProperties(GenerateProperties());
  return *this;
}

// ---- NetworkRoom ----

DrivoNetwork::NetworkRoom DrivoNetwork::NetworkRoom::With(const engine::net::NetRoom* room) {
  // A null room gives a record with an empty NexoRoom, which Full answers with false.
  NetworkRoom record;
  if (room) record.NexoRoom = *room;
  return record;
}

bool DrivoNetwork::NetworkRoom::Full() const {
  if (!NexoRoom) return false;
  const engine::net::NetRoom* now = Client().CurrentRoom();
  // Prefers the client's room because the player count in the stored copy dates from the join.
  // With 3 of 4 at the join and one arrival since, the copy says 3 and the client 4, so the room
  // is full.
  const engine::net::NetRoom& room = now ? *now : *NexoRoom;
  return room.playerCount == room.maxPlayers;
}

engine::net::Properties DrivoNetwork::NetworkRoom::GenerateRoomProperties(const std::string& map, const std::string& key,
                                                                          const std::string& language) {
  engine::net::Properties properties;
  properties.Set(ROOM_MAP_PROPERTY, map);
  properties.Set(ROOM_KEY_PROPERTY, key);
  properties.Set(ROOM_LANGUAGE_PROPERTY, language);
  return properties;
}

engine::net::RoomOptions DrivoNetwork::NetworkRoom::GenerateRoomOptions(const std::string& map, int maxPlayers,
                                                                        const std::string& key, const std::string& language) {
  engine::net::RoomOptions options;
  options.customRoomProperties = GenerateRoomProperties(map, key, language);
  // Names the keys only; their values come from customRoomProperties. A key added to
  // GenerateRoomProperties has to be added here as well to be listed in lobbies.
  options.customRoomPropertiesForLobby = {ROOM_MAP_PROPERTY, ROOM_KEY_PROPERTY, ROOM_LANGUAGE_PROPERTY};
  options.publishUserId = true;
  // The count is kept in eight bits, so callers must pass 0 to 255: 300 would become 44.
  options.maxPlayers = static_cast<std::uint8_t>(maxPlayers);
  return options;
}

// ---- DrivoNetwork ----

DrivoNetwork& DrivoNetwork::Instance() {
  State& state = Current();
  // A gateway already present in the world has registered itself in Awake, so nothing is created
  // for it. The object is made only on the first request without one.
  if (!state.instance) state.instance.Reset(&engine::GameObject::Create("DrivoNetwork")->AddComponent<DrivoNetwork>());
  return *state.instance;
}

DrivoNetwork::NetworkRoom* DrivoNetwork::Room() {
  State& state = Current();
  // The pointer leads into the world's record and dies when the room is left, so fetch it again
  // instead of keeping it.
  return state.room ? &*state.room : nullptr;
}

DrivoNetwork::NetworkPlayer* DrivoNetwork::Player() {
  State& state = Current();
  return state.player ? &*state.player : nullptr;
}

// Hands out the stored list itself, not a copy. Entering and leaving players alter it, which can
// invalidate references and iterators held across callbacks.
std::vector<engine::net::NetPlayer>& DrivoNetwork::PlayerList() { return Current().playerList; }

engine::net::RoomClient& DrivoNetwork::Client() { return engine::World::Current().GetSystem<engine::net::RoomClient>(); }

std::optional<std::string> DrivoNetwork::VersionWithoutPatch() { return VersionWithoutPatch(engine::Application::version()); }

std::optional<std::string> DrivoNetwork::VersionWithoutPatch(const std::string& version) {
  try {
    return VersionUtility::FromString(version).ToStringWithoutPatch();
  } catch (const std::exception& e) {
    // One line, and no connection (the caller gives up).
    engine::Debug::LogError("{0}", e.what());
    // An empty result makes Connect return false before it touches the client.
    return std::nullopt;
  }
}

std::vector<std::string> DrivoNetwork::NetworkPrefabs() {
  std::vector<std::string> names;
  const auto* list = engine::Resources::Load<engine::TextAsset>(NETWORK_PREFABS);
  if (!list) {
    engine::Debug::LogWarning("Cannot load the network prefab list {0}", NETWORK_PREFABS);
    return names;
  }
  std::string_view text = list->text;
  while (!text.empty()) {
    // A last line without a line break makes find return npos, and the min turns that into the
    // rest of the text. For "A\nB" the first pass takes "A" and drops two characters; the second
    // finds no break, takes "B" and drops the one character left, which ends the loop.
    const std::size_t end = std::min(text.find('\n'), text.size());
    std::string_view line = text.substr(0, end);
    text.remove_prefix(std::min(end + 1, text.size()));
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.remove_suffix(1);
    // Blank lines are skipped, and '#' marks a comment only as the very first character, since
    // leading spaces are not trimmed.
    if (!line.empty() && line.front() != '#') names.emplace_back(line);
  }
  return names;
}

bool DrivoNetwork::Connect(IDrivoNetwork* listener) {
  DrivoNetwork& self = Instance();
  // Stored before the client is asked to connect, so callbacks raised while connecting already
  // find it. The pointer is not owned: the listener must stay alive until Disconnect or another
  // Connect replaces it.
  self.callbacks = listener;
  // An unparsable version makes no connection at all.
  std::optional<std::string> version = VersionWithoutPatch();
  if (!version) return false;
  engine::net::RoomClient& client = Client();
  client.SetNetworkPrefabs(NetworkPrefabs());
  // The replacement hook returns nothing, so with it installed the attempt counts as asked; only
  // the client's own call can report failure.
  bool asked = true;
  if (connectUsingSettings) {
    connectUsingSettings(client);
  } else {
    asked = client.ConnectUsingSettings();
  }
  client.GameVersion = *version;
  return asked;
}

void DrivoNetwork::Disconnect() {
  Instance().callbacks = nullptr;
  Client().Disconnect();
}

void DrivoNetwork::RPC(engine::Component& component, const std::string& methodName, engine::net::RpcTarget targetPlayer,
                       bool masterOnly, const std::vector<engine::net::RpcValue>& parameters) {
  engine::net::NetworkView* view = component.gameObject().GetComponentInParent<engine::net::NetworkView>(true);
  if (!view) {
    engine::Debug::LogWarning("RPC '{0}' has no network view on {1}", methodName, component.gameObject().Name());
    return;
  }
  RPC(*view, methodName, targetPlayer, masterOnly, parameters);
}

void DrivoNetwork::RPC(engine::net::NetworkView& view, const std::string& methodName, engine::net::RpcTarget targetPlayer,
                       bool masterOnly, const std::vector<engine::net::RpcValue>& parameters) {
  engine::net::RoomClient& client = Client();
  // Both guards come before the argument text is built, so a call that is not sent costs no
  // formatting.
  if (!client.IsConnected()) return;
  // masterOnly limits who may send; who receives is decided by targetPlayer alone.
  if (masterOnly && !client.IsMasterClient()) return;
  const std::string args = engine::net::RpcArgsText(parameters);
  engine::Debug::Log("RPC '{0}.{1}' to {2} with args {3}", view.gameObject().Name(), methodName, TargetName(targetPlayer), args);
  client.Send(view, methodName, targetPlayer, parameters);
}

// The stored list decides who is in the room, and the client only supplies a fresher record for a
// listed number. The result points into storage owned by the client or this world's record, so use
// it at once and do not keep it.
const engine::net::NetPlayer* DrivoNetwork::FindPlayer(int playerID) {
  for (const engine::net::NetPlayer& player : PlayerList())
    if (player.actorNumber == playerID) {
      // The client's record is the live one (names and properties change after the join).
      const engine::net::NetPlayer* live = Client().FindPlayer(playerID);
      return live ? live : &player;
    }
  // Outside a room the list is empty, yet the local player may still be known from the connection.
  NetworkPlayer* local = Player();
  if (local && local->ActorNumber() == playerID) return &local->Player;
  return nullptr;
}

void DrivoNetwork::Awake() {
  // The latest gateway to awake becomes the current one, replacing an earlier reference.
  Current().instance.Reset(this);
}

void DrivoNetwork::OnEnable() {
  // The flag pairs each registration with one removal, so a repeated enable cannot register the
  // object twice.
  if (listening_) return;
  Client().AddCallbackTarget(*this);
  listening_ = true;
}

void DrivoNetwork::OnDisable() {
  if (!listening_) return;
  Client().RemoveCallbackTarget(*this);
  listening_ = false;
}

void DrivoNetwork::OnDestroy() {
  State& state = Current();
  // Only the current gateway clears the reference; the destruction of an older one must not unhook
  // its successor.
  if (state.instance.Get() == this) state.instance.Reset(nullptr);
}

void DrivoNetwork::OnApplicationFocus(bool focused) {
  if (focused) return;
  engine::net::RoomClient& client = Client();
  // InRoom is tested before CurrentRoom is dereferenced below.
  if (!client.IsMasterClient() || !client.IsConnected() || !client.InRoom()) return;
  if (client.CurrentRoom()->playerCount < 2) {
    engine::Debug::Log("Master client gone, but there is 1 player in the room. Master client not change.");
    return;
  }
  engine::Debug::Log("Master client gone. Change master client.");
  std::vector<int> others;
  for (const engine::net::NetPlayer& p : client.PlayerList())
    if (!p.isLocal) others.push_back(p.actorNumber);
  // The room's count and the player list are separate sources. Should the list hold nobody else,
  // this stops an index into an empty vector.
  if (others.empty()) return;
  // Relies on Range leaving out its upper bound: with others {2, 5} it draws index 0 or 1.
  client.SetMasterClient(others[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(others.size())))]);
}

void DrivoNetwork::OnConnected() {
  engine::net::RoomClient& client = Client();
  Current().player = NetworkPlayer::With(&client.LocalPlayer());
  // Live, SetNickname and Save all branch on this flag; without it they would treat the local
  // player as a remote one.
  Current().player->Player.isLocal = true;
  client.RefreshServerTimestamp();
  Tell(*this, [](IDrivoNetwork& l) { l.OnNexoConnected(); });
}

void DrivoNetwork::OnConnectedToMaster() { Tell(*this, [](IDrivoNetwork& l) { l.OnNexoConnectedToMaster(); }); }

void DrivoNetwork::OnDisconnected(engine::net::DisconnectCause cause) {
  // Cleared first, so Player() is already null when the listener hears of the disconnection.
  Current().player.reset();
  Tell(*this, [](IDrivoNetwork& l) { l.OnNexoDisconnected(); });
  // Every disconnection is reported twice, and only this second call carries the cause. It is
  // skipped if the first handler cleared the listener.
  Tell(*this, [cause](IDrivoNetwork& l) { l.OnNexoFailedToConnect(cause); });
}

void DrivoNetwork::OnJoinedLobby() { Tell(*this, [](IDrivoNetwork& l) { l.OnNexoJoinedLobby(); }); }
void DrivoNetwork::OnLeftLobby() { Tell(*this, [](IDrivoNetwork& l) { l.OnNexoLeftLobby(); }); }
void DrivoNetwork::OnRoomListUpdate(const std::vector<engine::net::RoomInfo>& rooms) {
  Tell(*this, [&](IDrivoNetwork& l) { l.OnNexoRoomListUpdate(rooms); });
}
void DrivoNetwork::OnLobbyStatisticsUpdate() { Tell(*this, [](IDrivoNetwork& l) { l.OnNexoLobbyStatisticsUpdate(); }); }
void DrivoNetwork::OnCreatedRoom() { Tell(*this, [](IDrivoNetwork& l) { l.OnNexoCreatedRoom(); }); }
void DrivoNetwork::OnCreateRoomFailed(int code, const std::string& message) {
  Tell(*this, [&](IDrivoNetwork& l) { l.OnCreateNexoRoomFailed(code, message); });
}

void DrivoNetwork::OnJoinedRoom() {
  engine::net::RoomClient& client = Client();
  State& state = Current();
  state.room = NetworkRoom::With(client.CurrentRoom());
  state.playerList = client.PlayerList();
  // The local record learns its actor number in the room.
  if (state.player) {
    // Replaces the wrapped player alone; carId, tuningState and googlePlayId keep what was set for
    // publishing.
    state.player->Player = client.LocalPlayer();
    state.player->Player.isLocal = true;
  }
  Tell(*this, [](IDrivoNetwork& l) { l.OnNexoJoinedRoom(); });
}

void DrivoNetwork::OnJoinRoomFailed(int code, const std::string& message) {
  Tell(*this, [&](IDrivoNetwork& l) { l.OnJoinNexoRoomFailed(code, message); });
}
void DrivoNetwork::OnJoinRandomFailed(int code, const std::string& message) {
  Tell(*this, [&](IDrivoNetwork& l) { l.OnRandomRoomJoinFailed(code, message); });
}

void DrivoNetwork::OnLeftRoom() {
  // Told before the clearing below, so the handler can still read the room and its players.
  Tell(*this, [](IDrivoNetwork& l) { l.OnNexoLeftRoom(); });
  State& state = Current();
  state.room.reset();
  // Nobody is found in a room the player has left.
  state.playerList.clear();
}

void DrivoNetwork::OnPlayerEnteredRoom(const engine::net::NetPlayer& player) {
  // Added first, so FindPlayer already knows the newcomer inside both handlers. The specific event
  // comes before the general one.
  PlayerList().push_back(player);
  Tell(*this, [&](IDrivoNetwork& l) { l.OnPlayerConnected(player); });
  Tell(*this, [&](IDrivoNetwork& l) { l.OnPlayerActivityChanged(player); });
}

void DrivoNetwork::OnPlayerLeftRoom(const engine::net::NetPlayer& player) {
  std::vector<engine::net::NetPlayer>& list = PlayerList();
  // Removed before the listener is told, so handlers should use the player they are passed instead
  // of looking the number up.
  std::erase_if(list, [&](const engine::net::NetPlayer& p) { return p.actorNumber == player.actorNumber; });
  Tell(*this, [&](IDrivoNetwork& l) { l.OnPlayerDisconnected(player); });
  Tell(*this, [&](IDrivoNetwork& l) { l.OnPlayerActivityChanged(player); });
}

void DrivoNetwork::OnRoomPropertiesUpdate(const engine::net::Properties& changed, int sender) {
  // The listener's operation has no sender parameter, so the actor is published through
  // PropertiesSender for exactly the length of this call. A handler that needs it later must copy
  // it.
  propertiesSender_ = sender;
  Tell(*this, [&](IDrivoNetwork& l) { l.OnCustomNexoRoomPropertiesChanged(changed); });
  propertiesSender_ = 0;
}

void DrivoNetwork::OnPlayerPropertiesUpdate(const engine::net::NetPlayer& player, const engine::net::Properties& changed, int) {
  // Overwrites the whole entry, not just the changed properties; a player who is not listed is not
  // added.
  for (engine::net::NetPlayer& p : PlayerList())
    if (p.actorNumber == player.actorNumber) p = player;
  Tell(*this, [&](IDrivoNetwork& l) { l.OnPlayerPropertiesChanged(player, changed); });
}

void DrivoNetwork::OnMasterClientSwitched(const engine::net::NetPlayer& newMaster) {
  engine::Debug::Log("New master client {0}", newMaster.actorNumber);
  // Recomputed for each entry, so the former master loses the mark in the same pass that gives it
  // to the new one.
  for (engine::net::NetPlayer& p : PlayerList()) p.isMasterClient = p.actorNumber == newMaster.actorNumber;
  Tell(*this, [&](IDrivoNetwork& l) { l.OnNexoMasterClientSwitched(newMaster); });
}

void DrivoNetwork::OnOwnershipRequest(engine::net::NetworkView& view, const engine::net::NetPlayer& requester) {
  Tell(*this, [&](IDrivoNetwork& l) { l.OnNexoOwnershipRequest(view, requester); });
}

void DrivoNetwork::OnOwnershipTransfered(engine::net::NetworkView& view, const engine::net::NetPlayer& previousOwner) {
  Tell(*this, [&](IDrivoNetwork& l) { l.OnNexoOwnershipTransfered(view, previousOwner); });
}
