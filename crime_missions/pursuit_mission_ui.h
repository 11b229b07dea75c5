#pragma once
// The pursuit's screen: a short popup at each wreck, and the closing panel of a successful
// pursuit, which also lets the mission clean up.
#include "engine/object/ref.h"
#include "missions/mission_ui.h"

class GUIGroup;
class TimedPopup;

class PursuitMissionUI : public MissionUI {
 public:
  /// Shown each time a suspect is wrecked (optional).
  engine::Ref<TimedPopup> destroyedPopup;
  /// The closing panel of a successful pursuit.
  engine::Ref<GUIGroup> finalPursuitUI;

  void Describe(engine::Fields& f) override;
  void Awake() override;
  /// The base step, then the closing panel hidden.
  void OnMissionRestart() override;

  /// Starts the active pursuit's exit routine, then hides the finish and fail panels.
  virtual void ExitMission();
  /// The closing panel, then ExitMission.
  void ShowFinalUI();
  void OnOpponentDestroyed();
  void OnOpponentsCreated() {}
};
