#pragma once
// The online mode of the online scene: it asks for a room with the player's settings (as many
// players as the scene has spawn points) and switches the offline world off; once the room is
// joined it swaps the player's car for a network copy at a free spawn point and starts the online
// missions; when the stay ends it swaps the cars back, restores the offline world and unloads the
// online scene.
#include <memory>
#include <string>

#include "core/drivo_connection_config.h"
#include "engine/object/layer_mask.h"
#include "engine/object/ref.h"
#include "online/i_car_creation.h"
#include "online/online_free_ride_spawner.h"
#include "online/online_mode.h"

class IOnlineMissions;
class OnlineFreeRideUI;
class ScriptableLanguageRooms;

class OnlineFreeRide final : public OnlineMode {
 public:
  /// Seconds between joining a room and creating the car.
  static constexpr float JOIN_DELAY = 2;
  /// Seconds between the preloader hiding and the screens starting.
  static constexpr float START_DELAY = 1;
  /// The build index of the online scene.
  static constexpr int ONLINE_SCENE = 3;

  /// The room's "map" property.
  std::string onlineModeID;
  /// Layers that make a spawn point occupied.
  engine::LayerMask spawnCollision;
  ScriptableLanguageRooms* languageRooms = nullptr;
  std::unique_ptr<TZ::Online::ISpawnPositionManager> spawnPosition;
  DrivoConnectionConfig selectedConnectionConfig;
  engine::Ref<OnlineFreeRideUI> onlineUI;
  /// The online races of the scene; found by Init.
  IOnlineMissions* onlineMissionManager = nullptr;
  std::unique_ptr<TZ::Online::ICarCreation> carCreation;

  /// Called by the online proxy right before StartOnline: keeps both and links the scene's
  /// missions to the screens under the online screen.
  void Init(OnlineFreeRideUI* onlineUI, const DrivoConnectionConfig& connectionConfig);
  /// The room language asked for: the settings' one, else the player's online room language.
  std::string RoomLanguage() const;
  /// The networking panel closed: the stay ends.
  void NetworkUI_onClosed() { ExitOnline(); }
  /// The online car goes to a free spawn point (respawn pressed while online).
  void RespawnCar();

  void Describe(engine::Fields& f) override;
  void Awake() override;
  void OnDisable() override;

  void OnNexoJoinedRoom() override;
  void OnNexoCreatedRoom() override;
  void OnNexoDisconnected() override;
  void OnNexoMasterClientSwitched(const Player& master) override;
  void OnCustomNexoRoomPropertiesChanged(const Properties& changed) override;
  void OnPlayerConnected(const Player& player) override;
  void OnPlayerDisconnected(const Player& player) override;

 protected:
  engine::Routine StartProcessRoutine() override;
  engine::Routine EndRoutine() override;

 private:
  engine::Routine OnJoinedSuccess();
  void Unsubscribe();
  IOnlineMissions* Missions();
  int respawnToken_ = -1;
  int closedToken_ = -1;
};
