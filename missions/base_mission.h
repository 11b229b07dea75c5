#pragma once
// The abstract base of every mission, offline and online: identity, the screen, the result
// values and the Started / Finished flags, its triggers and objects, and the virtual steps the
// mission manager and the screens call. Offline missions derive from Mission.
#include <string>
#include <vector>

#include "core/mission_result.h"
#include "engine/math/color.h"
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"
#include "engine/reflect/fields.h"
#include "engine/widgets/sprite.h"
#include "missions/girl_image_data.h"

class MissionUI;
class MissionObject;
class MissionTrigger;

class BaseMission : public engine::Behaviour {
 public:
  using MissionResult = ::MissionResult;

  /// What the entry screens show of a mission (localization ids). An unset colour is
  /// (0, 0, 0, 0): the screen keeps its own.
  struct UIConfig {
    std::string name;
    std::string description;
    std::string additionalText;
    engine::Sprite* icon = nullptr;
    engine::Color iconColor{0, 0, 0, 0};
    engine::Color backgroundColor{0, 0, 0, 0};
    /// The character beside the entry dialog; none keeps the screen's.
    GirlImageData* girlImage = nullptr;
    void Describe(engine::Fields& f) {
      f("name", name);
      f("description", description);
      f("additionalText", additionalText);
      f("icon", icon);
      f("iconColor", iconColor);
      f("backgroundColor", backgroundColor);
      f("girlImage", girlImage);
    }
  };

  UIConfig uiConfig;
  /// The mission's identity: it forms the stored keys and tells missions apart.
  std::string missionID = "ID";
  /// The pause screen offers a restart of this running mission, and the manager honours one.
  bool restartAvailable = false;
  /// Show the loading cover during the start (and the finish) sequence.
  bool startWithPreloader = true;
  bool endWithPreloader = true;
  /// The mission's screen.
  engine::Ref<MissionUI> ui;

  /// The mission's objects; they attach themselves (AttachObject of Mission).
  std::vector<engine::Ref<MissionObject>> missionObjects;
  /// Every trigger among the mission's children, inactive ones included, found at creation.
  std::vector<engine::Ref<MissionTrigger>> missionTriggers;

  void Describe(engine::Fields& f) override;

  bool Started() const { return started_; }
  bool Finished() const { return finished_; }

  /// Starts the mission (its start check and start sequence).
  virtual void StartMission() = 0;
  /// When not finished yet: stops the cars and every routine of the mission.
  virtual void FinishMission(MissionResult result);
  virtual void RestartMission() = 0;
  /// Hides the mission while another one runs.
  virtual void HideMission() = 0;
  /// Shows it again once the other mission ended.
  virtual void ShowMission() = 0;
  virtual void StopCar() = 0;
  /// Shows or hides one mission object for the mission's state: ENABLE_OWNED ones while it runs,
  /// DISABLE_OWNED ones while it does not; none while hideAll.
  virtual void ManageMissionObject(MissionObject* mo, bool hideAll);
  /// Refreshes one trigger and shows it for the mission's state: a finish zone while the mission
  /// runs, a start zone as IsStartTriggerActive answers; none while hideAll.
  virtual void ManageMissionTrigger(MissionTrigger* trigger, bool hideAll);
  virtual bool IsStartTriggerActive(bool hide) { return !hide; }

  /// Stops the cars and every routine of the mission.
  void OnFinishMission();

 protected:
  bool started_ = false;
  bool finished_ = false;
};

/// The result's name as the log lines write it ("SUCCESS", "FAILURE", "CANCEL").
const char* MissionResultName(MissionResult result);
