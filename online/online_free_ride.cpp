/*
 * Drives one online stay through routines and network callbacks. Init stores the settings,
 * StartProcessRoutine asks for the room, OnNexoJoinedRoom starts the routine that creates the car
 * and shows the missions, and EndRoutine winds the stay down. The other network callbacks call the
 * OnlineMode version first and then pass the event on to the missions, the UI or both. Hooks, car
 * creator, UI and missions may each be absent, so their uses are guarded.
 */
#include "online/online_free_ride.h"

#include "car_model/gas_station.h"
#include "core/global_events.h"
#include "core/scene_loader.h"
#include "core/scriptable_language_rooms.h"
#include "core/spawn_points.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/object/game_object.h"
#include "engine/reflect/fields.h"
#include "online/i_online_missions.h"
#include "online/network_ui.h"
#include "online/offline_world_hooks.h"
#include "online/online_free_ride_ui.h"

namespace {
template <class F, class... A>
void CallHook(const F& hook, A&&... args) {
  if (hook) hook(std::forward<A>(args)...);
}
}  // namespace

void OnlineFreeRide::Describe(engine::Fields& f) {
  OnlineMode::Describe(f);
  f("onlineModeID", onlineModeID);
  f("spawnCollision", spawnCollision);
  f("languageRooms", languageRooms);
}

void OnlineFreeRide::Awake() {
  // Without this hook carCreation stays null and the stay runs without an online car.
  if (OfflineWorldHooks::makeCarCreation) carCreation = OfflineWorldHooks::makeCarCreation();
  spawnPosition = std::make_unique<TZ::Online::OnlineFreeRideSpawner>(GetComponentInChildren<SpawnPoints>(true), spawnCollision);
}

void OnlineFreeRide::OnDisable() {
  if (closedToken_ >= 0) NetworkUI::onClosed.Unsubscribe(closedToken_);
  closedToken_ = -1;
}

// A manager that was found is kept, but a null result is not, so the next call looks again.
IOnlineMissions* OnlineFreeRide::Missions() {
  if (!onlineMissionManager && OfflineWorldHooks::findOnlineMissions) onlineMissionManager = OfflineWorldHooks::findOnlineMissions();
  return onlineMissionManager;
}

void OnlineFreeRide::Init(OnlineFreeRideUI* ui, const DrivoConnectionConfig& connectionConfig) {
  onlineUI.Reset(ui);
  selectedConnectionConfig = connectionConfig;
  // Cleared so that Missions() searches again instead of returning the manager of an earlier Init.
  onlineMissionManager = nullptr;
  if (IOnlineMissions* missions = Missions())
    if (ui) missions->SetUIFrom(ui->gameObject());
}

std::string OnlineFreeRide::RoomLanguage() const {
  // A language in the settings wins; next comes the one from languageRooms, and LANGUAGE_ALL when
  // that object is not set.
  if (std::optional<std::string> language = selectedConnectionConfig.GetRoomLanguage()) return *language;
  return languageRooms ? std::string(RoomLanguageName(languageRooms->OnlineLanguage())) : std::string(DrivoConnectionConfig::LANGUAGE_ALL);
}

void OnlineFreeRide::RespawnCar() {
  if (!carCreation || !spawnPosition) return;
  if (engine::Transform* point = spawnPosition->GetPlayerCarSpawn()) carCreation->RespawnCar(*point);
}

// A token of -1 means no subscription; resetting both makes a second call do nothing.
void OnlineFreeRide::Unsubscribe() {
  if (respawnToken_ >= 0) GlobalEvents::onRespawnPressed.Unsubscribe(respawnToken_);
  if (closedToken_ >= 0) NetworkUI::onClosed.Unsubscribe(closedToken_);
  respawnToken_ = closedToken_ = -1;
}

engine::Routine OnlineFreeRide::StartProcessRoutine() {
  // Drops what an earlier start left, so one respawn press or panel closing is not handled twice.
  Unsubscribe();
  respawnToken_ = GlobalEvents::onRespawnPressed.Subscribe([this] { RespawnCar(); });
  closedToken_ = NetworkUI::onClosed.Subscribe([this] { NetworkUI_onClosed(); });
  JoinOrCreateRoom(onlineModeID, selectedConnectionConfig.GetRoomMode(), RoomLanguage(),
                   spawnPosition ? spawnPosition->SpawnAmount() : 0);
  GasStation::SetOnlineMode(true);
  CallHook(OfflineWorldHooks::setOfflineFeaturesOnline, true);
  co_await engine::Wait::NextFrame();
}

engine::Routine OnlineFreeRide::OnJoinedSuccess() {
  // JOIN_DELAY 2 and START_DELAY 1 add up: the missions appear at least 3 seconds after this
  // routine starts, plus the frame waits and the hiding of the preloader.
  co_await engine::Wait::Seconds(JOIN_DELAY);
  if (carCreation && spawnPosition)
    if (engine::Transform* point = spawnPosition->GetPlayerCarSpawn()) carCreation->CreateCar(*point, &transform());
  co_await engine::Wait::NextFrame();
  CallHook(OfflineWorldHooks::closeOpenGarages);
  co_await engine::Wait::NextFrame();
  CallHook(OfflineWorldHooks::leaveCurrentCarPlace);
  // The preloader goes only after the car is created and the garage hooks have run, and
  // START_DELAY counts from the end of its hiding.
  if (onlineUI) co_await onlineUI->HidePreloaderAsync();
  co_await engine::Wait::Seconds(START_DELAY);
  if (onlineUI) onlineUI->OnStarted();
  if (IOnlineMissions* missions = Missions()) {
    missions->SetMissionsActive(true);
    missions->ShowMissions();
  }
}

engine::Routine OnlineFreeRide::EndRoutine() {
  // Comes first, so that closing the panel or pressing respawn during the ending no longer calls
  // into this stay.
  Unsubscribe();
  // The online car is destroyed before Disconnect is called, not after it.
  if (carCreation) carCreation->DestroyPlayerCar();
  Disconnect();
  co_await engine::Wait::NextFrame();
  CallHook(OfflineWorldHooks::exitFromServicesTriggers);
  GasStation::SetOnlineMode(false);
  CallHook(OfflineWorldHooks::setOfflineFeaturesOnline, false);
  if (IOnlineMissions* missions = Missions()) {
    missions->SetMissionsActive(false);
    missions->SetObjectsActive(true);
  }
  if (onlineUI) {
    onlineUI->Close();
    // A stay that ends before its room (a failed join) must not leave the loading screen up.
    co_await onlineUI->HidePreloaderAsync();
  }
  TZ::SceneLoader::UnloadScene(ONLINE_SCENE);
}

void OnlineFreeRide::OnNexoJoinedRoom() {
  OnlineMode::OnNexoJoinedRoom();
  // The routine waits before it touches the car; the race check on the next line does not wait for
  // it.
  StartRoutine(OnJoinedSuccess());
  if (IOnlineMissions* missions = Missions()) missions->StartRaceCheck();
}

void OnlineFreeRide::OnNexoCreatedRoom() {
  OnlineMode::OnNexoCreatedRoom();
  if (IOnlineMissions* missions = Missions()) missions->InitializeRacesUnder(gameObject());
}

void OnlineFreeRide::OnNexoDisconnected() {
  OnlineMode::OnNexoDisconnected();
  if (IOnlineMissions* missions = Missions()) missions->OnNexoDisconnected();
}

void OnlineFreeRide::OnNexoMasterClientSwitched(const Player& master) {
  OnlineMode::OnNexoMasterClientSwitched(master);
  if (IOnlineMissions* missions = Missions()) missions->OnNexoMasterClientSwitched(master);
}

void OnlineFreeRide::OnCustomNexoRoomPropertiesChanged(const Properties& changed) {
  OnlineMode::OnCustomNexoRoomPropertiesChanged(changed);
  if (IOnlineMissions* missions = Missions()) missions->OnCustomNexoRoomPropertiesChanged(changed, DrivoNetwork::PropertiesSender());
}

void OnlineFreeRide::OnPlayerConnected(const Player& player) {
  OnlineMode::OnPlayerConnected(player);
  if (onlineUI) onlineUI->OnPlayerConnected(player);
}

void OnlineFreeRide::OnPlayerDisconnected(const Player& player) {
  OnlineMode::OnPlayerDisconnected(player);
  if (onlineUI) onlineUI->OnPlayerDisconnected(player);
  // A leaving player is reported to the missions as well, while a new player is reported to the UI
  // alone.
  if (IOnlineMissions* missions = Missions()) missions->OnPlayerDisconnected(player);
}
