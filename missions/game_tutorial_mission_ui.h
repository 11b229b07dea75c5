#pragma once
// The game tutorial's screen: its eleven stages and the two gas station dialogs, whose texts
// follow the mission car's engine type (refuelling or charging).
#include "engine/object/ref.h"
#include "engine/widgets/text.h"
#include "missions/tutorial_mission_ui.h"

class GameTutorialMissionUI : public TutorialMissionUI {
 public:
  /// The texts of the two gas station dialogs.
  engine::Ref<engine::Text> gasStationText;
  engine::Ref<engine::Text> gasPistolText;

  void Describe(engine::Fields& f) override;
  /// Stage 0, then the gas station texts of the current car's engine type.
  void StartTutorial() override;
};
