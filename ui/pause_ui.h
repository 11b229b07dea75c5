#pragma once
// The pause screen: each opening shows only the buttons that make sense now (restart or leave
// the running mission, connect to or disconnect from online play), and each press resumes the
// game where it leaves it and raises its event of the hub for the part that owns the action.
//
// Online play reaches the screen through two hooks: `GamePause::isMultiplayerConnected` (is the
// connection up) decides between the connect and disconnect buttons, and the presses arrive as
// `GlobalEvents::onConnectMultiplayePressed` / `onDisconnectMultiplayerPressed`.
#include <functional>

#include "engine/object/behaviour.h"
#include "engine/object/game_object.h"
#include "engine/object/ref.h"
#include "engine/reflect/type_registry.h"

namespace engine {
class Button;
}
class BaseMission;
class GamePause;
class GUIGroup;

class PauseUI : public engine::Behaviour {
 public:
  engine::Ref<engine::Button> restartButton;
  engine::Ref<engine::Button> exitMissionButton;
  engine::Ref<engine::Button> connectMultiplayerButton;
  engine::Ref<engine::Button> disconnectMultiplayerButton;
  /// The pause menu, activated at each opening.
  engine::Ref<GUIGroup> mainUI;
  /// The confirmation of leaving, deactivated at each opening.
  engine::Ref<GUIGroup> exitDialogUI;
  /// Kept for the scene; the running mission comes from the installed provider.
  engine::Ref<engine::GameObject> missionManager;

  /// The scene's pause controller.
  static GamePause* gamePause();

  /// Restart the running mission (the manager restarts it when it allows that).
  void OnRestartPressed();
  /// Leave the running mission.
  void OnExitMissionPressed();
  /// Go online: resumes, then raises the hub's connect event.
  void OnConnectButtonPressed();
  /// Leave online play: resumes, then raises the hub's disconnect event.
  void OnDisconnectButtonPressed();
  /// Leave the play scene for that build scene.
  void SwitchScene(int scene);
  /// The death screen's continue.
  void OnContinueGamePressed();
  /// The death screen's restart of the mission.
  void OnDeadRestartPressed();
  /// Pauses or resumes the game through the scene's pause.
  void SetPause(bool value);

  void Describe(engine::Fields& f) override;
  static void Handlers(engine::HandlerTable& h);
  /// Decides the four buttons anew and shows the pause menu.
  void OnEnable() override;

  /// The running offline mission as the screen names it in its events; the mission framework
  /// installs it at registration (the screen sits below it). Without one, none.
  using ActiveMissionFn = std::function<BaseMission*()>;
  static void SetActiveMissionProvider(ActiveMissionFn provider);
  /// The running offline mission, or none (also for code below the missions, such as weapon
  /// pickups, that acts differently while one runs).
  static BaseMission* ActiveMission();

  /// What the screen offers for a running mission; the mission framework installs the reader.
  struct MissionButtons {
    bool restartAvailable = false;
    bool missionExitAvailable = false;
  };
  using MissionButtonsFn = std::function<MissionButtons(BaseMission&)>;
  static void SetMissionButtonsProvider(MissionButtonsFn provider);
  /// Whether a car wash runs now; the car wash installs it. Unset: none runs.
  static inline std::function<bool()> isCarWashing;
};
