#include "online/online_free_ride.h"

#include "core/global_events.h"
#include "core/scene_loader.h"
#include "core/scriptable_language_rooms.h"
#include "core/spawn_points.h"
#include "engine/object/game_object.h"
#include "engine/reflect/fields.h"
#include "online/network_ui.h"
#include "online/online_free_ride_ui.h"

void OnlineFreeRide::Describe(engine::Fields& f) {
  OnlineMode::Describe(f);
  f("onlineModeID", onlineModeID);
  f("spawnCollision", spawnCollision);
  f("languageRooms", languageRooms);
}

void OnlineFreeRide::Awake() {
  spawnPosition = std::make_unique<TZ::Online::OnlineFreeRideSpawner>(GetComponentInChildren<SpawnPoints>(true), spawnCollision);
}

void OnlineFreeRide::OnDisable() {
  if (closedToken_ >= 0) NetworkUI::onClosed.Unsubscribe(closedToken_);
  closedToken_ = -1;
}

void OnlineFreeRide::Init(OnlineFreeRideUI* ui, const DrivoConnectionConfig& connectionConfig) {
  onlineUI.Reset(ui);
  selectedConnectionConfig = connectionConfig;
}

std::string OnlineFreeRide::RoomLanguage() const {
  if (std::optional<std::string> language = selectedConnectionConfig.GetRoomLanguage()) return *language;
  return languageRooms ? std::string(RoomLanguageName(languageRooms->OnlineLanguage())) : std::string(DrivoConnectionConfig::LANGUAGE_ALL);
}

void OnlineFreeRide::RespawnCar() {
  // The car swap belongs to the online car's creator; without an online car there is nothing to move.
}

void OnlineFreeRide::Unsubscribe() {
  if (respawnToken_ >= 0) GlobalEvents::onRespawnPressed.Unsubscribe(respawnToken_);
  if (closedToken_ >= 0) NetworkUI::onClosed.Unsubscribe(closedToken_);
  respawnToken_ = closedToken_ = -1;
}

engine::Routine OnlineFreeRide::StartProcessRoutine() {
  Unsubscribe();
  respawnToken_ = GlobalEvents::onRespawnPressed.Subscribe([this] { RespawnCar(); });
  closedToken_ = NetworkUI::onClosed.Subscribe([this] { NetworkUI_onClosed(); });
  JoinOrCreateRoom(onlineModeID, selectedConnectionConfig.GetRoomMode(), RoomLanguage(),
                   spawnPosition ? spawnPosition->SpawnAmount() : 0);
  co_await engine::Wait::NextFrame();
}

engine::Routine OnlineFreeRide::OnJoinedSuccess() {
  co_await engine::Wait::Seconds(JOIN_DELAY);
  if (onlineUI) co_await onlineUI->HidePreloaderAsync();
  co_await engine::Wait::Seconds(START_DELAY);
  if (onlineUI) onlineUI->OnStarted();
}

engine::Routine OnlineFreeRide::EndRoutine() {
  Unsubscribe();
  Disconnect();
  co_await engine::Wait::NextFrame();
  if (onlineUI) {
    onlineUI->Close();
    // A stay that ends before its room (a failed join) must not leave the loading screen up.
    co_await onlineUI->HidePreloaderAsync();
  }
  TZ::SceneLoader::UnloadScene(ONLINE_SCENE);
}

void OnlineFreeRide::OnNexoJoinedRoom() {
  OnlineMode::OnNexoJoinedRoom();
  StartRoutine(OnJoinedSuccess());
}

void OnlineFreeRide::OnPlayerConnected(const Player& player) {
  OnlineMode::OnPlayerConnected(player);
  if (onlineUI) onlineUI->OnPlayerConnected(player);
}

void OnlineFreeRide::OnPlayerDisconnected(const Player& player) {
  OnlineMode::OnPlayerDisconnected(player);
  if (onlineUI) onlineUI->OnPlayerDisconnected(player);
}
