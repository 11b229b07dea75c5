#pragma once
// The parking rows of the mission enter dialog: the difficulty, the car group (a run with the
// player's own car) and the level (a run with a fixed mission car).
#include "engine/object/behaviour.h"
#include "engine/object/game_object.h"
#include "engine/object/ref.h"
#include "engine/widgets/text.h"

class EnterMissionUI;
class ParkingMission;

class ParkingMissionUIEnterDialog : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> difficultyUI;
  engine::Ref<engine::Text> difficultyText;
  engine::Ref<engine::GameObject> categoryUI;
  engine::Ref<engine::Text> categoryText;
  engine::Ref<engine::GameObject> levelUI;
  engine::Ref<engine::Text> levelText;

  void Describe(engine::Fields& f) override;

  /// Fills the rows of the dialog's parking part (found among its children, inactive ones
  /// included) for the mission; nothing when the dialog has none.
  static void Fill(ParkingMission& mission, EnterMissionUI& dialog);
  /// Fills these rows for the mission.
  void Fill(ParkingMission& mission);
};
