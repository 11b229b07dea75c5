#pragma once
// The screen of a guided mission: a mission screen that owns the mission's stages, shows at most
// the current one, and moves from stage to stage when the mission says so.
#include <vector>

#include "engine/object/ref.h"
#include "missions/mission_ui.h"

class TutorialMissionStage;

class TutorialMissionUI : public MissionUI {
 public:
  /// The screen's stages in hierarchy order, found at creation.
  std::vector<engine::Ref<TutorialMissionStage>> stages;

  /// Index of the current stage; a guided mission reads it to know which task to set. It counts
  /// on past the last stage.
  int CurrentStage() const { return currentStage_; }
  /// The current stage, or none past the last one.
  TutorialMissionStage* Stage() const;

  /// Collects the stages and hides them.
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  /// A completed stage of this screen is hidden.
  virtual void TutorialMissionStage_onTutorialStageComplete(TutorialMissionStage* stage);
  /// Back to stage 0 with its first dialog (nothing without stages, logged).
  virtual void StartTutorial();
  /// The next stage with its first dialog; past the last, nothing is shown.
  virtual void NextStage();

 private:
  void ShowStage(int index);
  int currentStage_ = 0;
  int completeToken_ = -1;
};
