#pragma once
// The first-launch mission's screen: its tutorial stages and the greeting by the player's name.
#include <string>

#include "engine/object/ref.h"
#include "engine/widgets/text.h"
#include "missions/tutorial_mission_ui.h"

class FirstLaunchMissionUI : public TutorialMissionUI {
 public:
  /// The greeting.
  engine::Ref<engine::Text> helloText;
  /// Text id of the greeting's format, {0} for the name.
  std::string helloFormatID;
  /// Text id of the name used while the player has not chosen one.
  std::string defaultPlayerNameID;

  void Describe(engine::Fields& f) override;
  /// Stage 0, then the greeting: the stored nickname, or the default name for "Player", goes in
  /// only as the format's argument, so it shows as typed.
  void StartTutorial() override;
  /// The name the greeting uses.
  std::string PlayerName() const;
};
