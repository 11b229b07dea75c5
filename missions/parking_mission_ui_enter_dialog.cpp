/*
 * Fills the parking rows of the enter dialog from one mission. ParkingMission::EnterUI, defined
 * here, hands the mission and its dialog to the static Fill, which finds the rows component and
 * calls the member Fill on it. That one chooses the level or the category row by customMissionCar,
 * then writes the difficulty in either case.
 */
#include "missions/parking_mission_ui_enter_dialog.h"

#include <algorithm>

#include "core/game_state.h"
#include "core/text_localization.h"
#include "engine/log/format.h"
#include "engine/reflect/fields.h"
#include "missions/enter_mission_ui.h"
#include "missions/mission_ui.h"
#include "missions/parking_mission.h"

void ParkingMissionUIEnterDialog::Describe(engine::Fields& f) {
  f("difficultyUI", difficultyUI);
  f("difficultyText", difficultyText);
  f("categoryUI", categoryUI);
  f("categoryText", categoryText);
  f("levelUI", levelUI);
  f("levelText", levelText);
}

void ParkingMissionUIEnterDialog::Fill(ParkingMission& mission, EnterMissionUI& dialog) {
  if (auto* rows = dialog.GetComponentInChildren<ParkingMissionUIEnterDialog>(true)) rows->Fill(mission);
}

void ParkingMissionUIEnterDialog::Fill(ParkingMission& mission) {
  const bool fixedCar = mission.customMissionCar;
  if (categoryUI) categoryUI->SetActive(!fixedCar);
  if (levelUI) levelUI->SetActive(fixedCar);
  if (fixedCar) {
    // The level is the mission's place among the parking missions beside it.
    std::vector<ParkingMission*> levels;
    // Without a parent the mission forms a set of its own, level 1 of 1.
    if (engine::Transform* parent = mission.transform().Parent())
      levels = parent->gameObject().GetComponentsInChildren<ParkingMission>(true);
    else
      levels.push_back(&mission);
    // The search compares addresses, not IDs; the third of three missions has index 2 and so
    // position 3.
    const auto at = std::find(levels.begin(), levels.end(), &mission);
    const int position = static_cast<int>(at - levels.begin()) + 1;
    if (levelText)
      levelText->text = TextLocalization::LocalizeFormat("format_level_number", position, static_cast<int>(levels.size()));
  } else if (categoryText) {
    const ParkingMissionConfig::Config* group = ParkingMission::config().GetForCar(GameState::CurrentCar());
    // A car without a group clears the text, so no earlier car's category stays on show.
    categoryText->text = group ? group->name : std::string();
  }
  if (difficultyText) {
    const auto tag = ParkingMission::DifficultyNameTagsMap.find(mission.difficulty);
    // A value missing from the map shows as its digits, so 0 gives "0".
    difficultyText->text = tag != ParkingMission::DifficultyNameTagsMap.end()
                               ? TextLocalization::Localize(tag->second)
                               : engine::ToString(static_cast<long long>(mission.difficulty));
  }
}

void ParkingMission::EnterUI() {
  if (ui && ui->newEnterDialog) ParkingMissionUIEnterDialog::Fill(*this, *ui->newEnterDialog);
}
