#pragma once
// The play scene's way into online free ride: the pause screen's connect event opens the
// connection dialog; a confirm loads the online scene beside the play scene and starts the stay.
#include "core/drivo_connection_config.h"
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"
#include "engine/runtime/routine.h"

class OnlineFreeRideUI;

class OnlineProxy final : public engine::Behaviour {
 public:
  /// The build index of the online scene.
  static constexpr int ONLINE_SCENE = 3;

  engine::Ref<OnlineFreeRideUI> onlineUI;
  DrivoConnectionConfig selectedConnectionConfig;

  void OnConnectMultiplayerPressed() { StartFreeRide(true); }
  /// Opens the connection dialog when asked.
  void StartFreeRide(bool isChecked);
  /// A confirm keeps the settings and starts loading; a cancel does nothing.
  void OnConnectionSettingsSelected(bool success, const DrivoConnectionConfig& connectionConfig);

  void Describe(engine::Fields& f) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine LoadOnlineScene();
};
