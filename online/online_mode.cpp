/*
 * Drives a room request through a chain of connection callbacks, with tempRoom as the state that
 * links them. JoinOrCreateRoom takes whichever step the connection allows, and reaching the master
 * server or leaving a room calls it again with the same request. A failed random join turns into
 * CreateRoom, and entering a room clears the request. Failures and disconnects lead to ExitOnline,
 * which swaps the running start sequence for the end sequence.
 */
#include "online/online_mode.h"

#include "car_model/tuning_controller.h"
#include "car_model/tuning_state.h"
#include "core/game_state.h"
#include "engine/log/debug.h"
#include "engine/net/network_view.h"
#include "engine/net/room_client.h"
#include "engine/object/game_object.h"
#include "engine/platform/game_services.h"
#include "engine/store/json_utility.h"
#include "online/drivo_network.h"
#include "online/player_nickname_validator.h"
#include "services/social_instance.h"
#include "ui/ui_popup.h"

namespace {
// One lobby object serves both joining and creating, so a created room is placed in the lobby that
// other players search.
const engine::net::TypedLobby& Lobby() {
  static const engine::net::TypedLobby lobby{"lobby", engine::net::LobbyType::AsyncRandomLobby};
  return lobby;
}
}  // namespace

void OnlineMode::StartOnline() {
  if (isStarted) return;
  // Set before the routine starts, because the routine runs up to its first wait inside
  // StartRoutine and a failure reported there must find the stay started.
  isStarted = true;
  StartRoutine(StartProcessRoutine());
}

void OnlineMode::ExitOnline() {
  if (!isStarted) return;
  // The order matters: stopping routines after starting the end sequence would stop that sequence
  // too. The flag is cleared last, so the end sequence still sees isStarted as true until its
  // first wait.
  StopAllRoutines();
  StartRoutine(EndRoutine());
  isStarted = false;
}

// The message is passed as an argument, not as the format, so the braces of the logged JSON are
// not read as placeholders.
void OnlineMode::Log(const std::string& message) const { engine::Debug::Log("{0}", message); }

engine::net::NetworkView* OnlineMode::nexoView() const { return GetComponent<engine::net::NetworkView>(); }

void OnlineMode::JoinOrCreateRoom(const std::string& map, const std::string& key, const std::string& language,
                                  int maxPlayers) {
  // Stored before the connection is touched, since the callbacks that continue the chain read the
  // request from here.
  tempRoom = RoomState(map, key, language, maxPlayers);
  Log("JoinOrCreateRoom " + engine::JsonUtility::ToJson(*tempRoom));
  engine::net::RoomClient& client = DrivoNetwork::Client();
  if (!client.IsConnected()) {
    DrivoNetwork::Connect(this);
  } else if (client.InRoom()) {
    // The join goes on in OnNexoLeftRoom once the room has been left.
    client.LeaveRoom(true);
  } else {
    // The size is narrowed to one byte, so it has to lie between 0 and 255; 256 would wrap to 0,
    // the value for no limit.
    client.JoinRandomRoom(DrivoNetwork::NetworkRoom::GenerateRoomProperties(map, key, language),
                          static_cast<std::uint8_t>(maxPlayers), Lobby());
  }
}

// Sends the creation at once without looking at the connection state, so the client must already
// have reached the master server.
void OnlineMode::CreateRoom(const std::string& map, const std::string& key, const std::string& language, int maxPlayers) {
  tempRoom = RoomState(map, key, language, maxPlayers);
  Log("CreateRoom " + engine::JsonUtility::ToJson(*tempRoom));
  DrivoNetwork::Client().CreateRoom("", DrivoNetwork::NetworkRoom::GenerateRoomOptions(map, maxPlayers, key, language),
                                    Lobby());
}

void OnlineMode::Disconnect() { DrivoNetwork::Disconnect(); }

void OnlineMode::InitializePlayer() {
  DrivoNetwork::NetworkPlayer* player = DrivoNetwork::Player();
  if (!player) return;
  player->SetCar(GameState::CurrentCar());
  // The validator strips markup: "<size=40>Max</size>" is published as "Max".
  player->SetNickname(PlayerNicknameValidator::Validate(GameState::ConnectionConfig().nickname));
  // Without a signed-in account, or below without a tuning state, an empty string is set, so the
  // property does not keep a value from earlier.
  player->SetSocialID(SocialInstance::Authentificated() ? engine::GameServices::Current().UserId() : std::string());
  std::optional<TuningState> tuning = TuningController::GetTuningState(GameState::CurrentCar());
  player->SetTuningState(tuning ? tuning->Serialize() : std::string());
  player->Save();
}

void OnlineMode::ShowDisconnectedPopup() const {
  UIPopup::ShowPopup(UIPopup::PopupConfig::Type::DISCONNECTED, DISCONNECTED_POPUP_TIME, DISCONNECTED_POPUP_FADE);
}

// ---- the retry chain ----

void OnlineMode::OnNexoConnectedToMaster() {
  Log("OnConnectedToMaster");
  if (tempRoom) {
    // Copied because the call assigns tempRoom while its reference parameters are still in use;
    // passing the members directly would make them refer into the object being replaced.
    const RoomState room = *tempRoom;
    JoinOrCreateRoom(room.map, room.key, room.language, room.maxPlayers);
  }
  // Also runs when no request is pending, so the player is published on every arrival at the
  // master server.
  InitializePlayer();
}

// The usual route of the first player: no room matches, so one is created from the same request.
void OnlineMode::OnRandomRoomJoinFailed(int, const std::string&) {
  if (!tempRoom) return;
  Log("OnNexoRandomJoinFailed " + engine::JsonUtility::ToJson(*tempRoom));
  const RoomState room = *tempRoom;
  CreateRoom(room.map, room.key, room.language, room.maxPlayers);
}

void OnlineMode::OnNexoLeftRoom() {
  Log("OnLeftRoom");
  if (tempRoom) {
    const RoomState room = *tempRoom;
    JoinOrCreateRoom(room.map, room.key, room.language, room.maxPlayers);
  }
}

void OnlineMode::OnNexoJoinedRoom() {
  Log("OnJoinedRoom");
  // From here on, leaving the room or reaching the master server starts no new join.
  tempRoom.reset();
}

void OnlineMode::OnCreateNexoRoomFailed(int, const std::string&) {
  Log("OnNexoCreateRoomFailed");
  OnFailedToJoinRoom();
}

void OnlineMode::OnJoinNexoRoomFailed(int, const std::string&) {
  Log("OnNexoJoinRoomFailed");
  OnFailedToJoinRoom();
}

void OnlineMode::OnFailedToJoinRoom() {
  Log("OnFailedToJoinRoom");
  // Dropped before the end sequence runs; otherwise leaving or reconnecting during it would find
  // the request and join again.
  tempRoom.reset();
  if (!isStarted) return;
  ExitOnline();
  ShowDisconnectedPopup();
}

void OnlineMode::OnNexoFailedToConnect(DisconnectCause) {
  Log("OnFailedToConnectToNexo");
  // Without a pending request the failure is just logged.
  if (tempRoom) OnFailedToJoinRoom();
}

void OnlineMode::OnNexoDisconnected() {
  Log("OnDisconnectedFromNexo");
  // Does nothing when no stay is running, while the notice below is shown in both cases.
  ExitOnline();
  ShowDisconnectedPopup();
}

void OnlineMode::OnNexoConnectionFail(DisconnectCause cause) {
  Log(std::string("OnConnectionFail ") + engine::net::DisconnectCauseName(cause));
  // Handled as a disconnect, so the log gets the cause first and the disconnect line after it.
  OnNexoDisconnected();
}

// ---- callbacks that only log ----

void OnlineMode::OnNexoConnected() { Log("OnConnectedToNexo"); }
// The room test matches several of these texts by their beginning, so rewording one can break its
// expected sequence.
void OnlineMode::OnNexoCreatedRoom() { Log("OnCreatedRoom"); }
void OnlineMode::OnNexoJoinedLobby() { Log("OnJoinedLobby"); }
void OnlineMode::OnNexoLeftLobby() { Log("OnLeftLobby"); }
void OnlineMode::OnNexoCustomAuthenticationFailed(const std::string& debugMessage) {
  Log("OnCustomAuthenticationFailed " + debugMessage);
}
void OnlineMode::OnNexoCustomAuthenticationResponse(const std::map<std::string, engine::net::RpcValue>&) {
  Log("OnCustomAuthenticationResponse");
}
void OnlineMode::OnNexoLobbyStatisticsUpdate() { Log("OnLobbyStatisticsUpdate"); }
void OnlineMode::OnNexoMasterClientSwitched(const Player&) { Log("OnMasterClientSwitched"); }
void OnlineMode::OnNexoOwnershipRequest(engine::net::NetworkView&, const Player&) { Log("OnOwnershipRequest"); }
void OnlineMode::OnNexoOwnershipTransfered(engine::net::NetworkView&, const Player&) { Log("OnOwnershipTransfered"); }
void OnlineMode::OnCustomNexoRoomPropertiesChanged(const Properties&) { Log("OnNexoCustomRoomPropertiesChanged"); }
void OnlineMode::OnInstantiateNexoObject(const engine::net::InstantiationInfo&) { Log("OnNexoInstantiate"); }
void OnlineMode::OnMaxCccuReached() { Log("OnNexoMaxCccuReached"); }
void OnlineMode::OnPlayerActivityChanged(const Player&) { Log("OnPlayerActivityChanged"); }
void OnlineMode::OnPlayerConnected(const Player&) { Log("OnPlayerConnected"); }
void OnlineMode::OnPlayerDisconnected(const Player&) { Log("OnPlayerDisconnected"); }
void OnlineMode::OnPlayerPropertiesChanged(const Player&, const Properties&) { Log("OnPlayerPropertiesChanged"); }
void OnlineMode::OnNexoRoomListUpdate(const std::vector<engine::net::RoomInfo>&) { Log("OnReceivedRoomListUpdate"); }
void OnlineMode::OnUpdatedNexoFriendList(const std::vector<FriendInfo>&) { Log("OnUpdatedFriendList"); }
void OnlineMode::OnNexoWebRpcResponse(const OperationResponse&) { Log("OnWebRpcResponse"); }
