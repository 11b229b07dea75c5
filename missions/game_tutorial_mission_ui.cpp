/*
 * Fills the two gas station texts when the tutorial starts, after the base class has run its own
 * start; a text reference that is not set is skipped.
 */
#include "missions/game_tutorial_mission_ui.h"

#include "core/text_localization.h"
#include "driving/engine_ui_settings.h"

void GameTutorialMissionUI::Describe(engine::Fields& f) {
  TutorialMissionUI::Describe(f);
  f("gasStationText", gasStationText);
  f("gasPistolText", gasPistolText);
}

void GameTutorialMissionUI::StartTutorial() {
  TutorialMissionUI::StartTutorial();
  const EngineUISettings::Data& data = EngineUISettings::CurrentData();
  if (gasStationText) gasStationText->text = TextLocalization::Localize(data.tutorialGasStation1ID);
  if (gasPistolText) gasPistolText->text = TextLocalization::Localize(data.tutorialGasStation2ID);
}
