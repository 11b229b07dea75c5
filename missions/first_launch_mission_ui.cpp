/*
 * Fills the greeting once the base class has started the tutorial, choosing between the stored
 * nickname and a localized default name.
 */
#include "missions/first_launch_mission_ui.h"

#include "core/drivo_connection_config.h"
#include "core/game_state.h"
#include "core/text_localization.h"

void FirstLaunchMissionUI::Describe(engine::Fields& f) {
  TutorialMissionUI::Describe(f);
  f("helloText", helloText);
  f("helloFormatID", helloFormatID);
  f("defaultPlayerNameID", defaultPlayerNameID);
}

std::string FirstLaunchMissionUI::PlayerName() const {
  const std::string nickname = GameState::ConnectionConfig().nickname;
  // An exact match, so a player who typed the default nickname also gets the localized name.
  if (nickname == DrivoConnectionConfig::DEFAULT_NICKNAME) return TextLocalization::Localize(defaultPlayerNameID);
  return nickname;
}

void FirstLaunchMissionUI::StartTutorial() {
  TutorialMissionUI::StartTutorial();
  if (helloText) helloText->text = TextLocalization::LocalizeFormat(helloFormatID, PlayerName());
}
