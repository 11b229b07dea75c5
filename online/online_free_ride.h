#pragma once
// The online mode of the online scene: it asks for a room with the player's settings (as many
// players as the scene has spawn points), shows the online screens once the room is joined, and
// when the stay ends it leaves the room, closes the screens and unloads the online scene.
#include <memory>
#include <string>

#include "core/drivo_connection_config.h"
#include "engine/object/layer_mask.h"
#include "engine/object/ref.h"
#include "online/online_free_ride_spawner.h"
#include "online/online_mode.h"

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

  /// Called by the online proxy right before StartOnline.
  void Init(OnlineFreeRideUI* onlineUI, const DrivoConnectionConfig& connectionConfig);
  /// The room language asked for: the settings' one, else the player's online room language.
  std::string RoomLanguage() const;
  /// The networking panel closed: the stay ends.
  void NetworkUI_onClosed() { ExitOnline(); }
  void RespawnCar();

  void Describe(engine::Fields& f) override;
  void Awake() override;
  void OnDisable() override;

  void OnNexoJoinedRoom() override;
  void OnPlayerConnected(const Player& player) override;
  void OnPlayerDisconnected(const Player& player) override;

 protected:
  engine::Routine StartProcessRoutine() override;
  engine::Routine EndRoutine() override;

 private:
  engine::Routine OnJoinedSuccess();
  void Unsubscribe();
  int respawnToken_ = -1;
  int closedToken_ = -1;
};
