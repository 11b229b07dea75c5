#pragma once
// The pause screen's buttons: each raises its event of the hub. Restart, exit and a scene switch
// first resume the game.
#include <functional>

#include "engine/object/behaviour.h"
#include "engine/reflect/type_registry.h"

class BaseMission;

class PauseUI : public engine::Behaviour {
 public:
  /// Restart the running mission (the manager restarts it when it allows that).
  void OnRestartPressed();
  /// Leave the running mission.
  void OnExitMissionPressed();
  void OnConnectButtonPressed();
  void OnDisconnectButtonPressed();
  /// Leave the play scene for that build scene.
  void SwitchScene(int scene);
  /// The death screen's continue.
  void OnContinueGamePressed();
  /// The death screen's restart of the mission.
  void OnDeadRestartPressed();
  /// Pauses or resumes the game through the scene's pause.
  void SetPause(bool value);

  static void Handlers(engine::HandlerTable& h);

  /// The running offline mission as the screen names it in its events; the mission framework
  /// installs it at registration (the screen sits below it). Without one, none.
  using ActiveMissionFn = std::function<BaseMission*()>;
  static void SetActiveMissionProvider(ActiveMissionFn provider);
  /// The running offline mission, or none (also for code below the missions, such as weapon
  /// pickups, that acts differently while one runs).
  static BaseMission* ActiveMission();
};
