/*
 * Adds the rent to the mission screen by asking the active mission for its total on each timer
 * update and again at the finish.
 */
#include "crime_missions/carsharing_mission_ui.h"

#include "core/player_money.h"
#include "crime_missions/carsharing_mission.h"
#include "engine/reflect/fields.h"

void CarsharingMissionUI::Describe(engine::Fields& f) {
  MissionUI::Describe(f);
  f("totalPriceText", totalPriceText);
  f("failPriceText", failPriceText);
}

// Null for other kinds of mission, so both overrides then do no more than the base screen.
CarsharingMission* CarsharingMissionUI::Rental() const { return dynamic_cast<CarsharingMission*>(ActiveMission.Get()); }

void CarsharingMissionUI::OnUpdateTimer(float current, float max) {
  MissionUI::OnUpdateTimer(current, max);
  if (CarsharingMission* rental = Rental(); rental && totalPriceText)
    totalPriceText->text = PlayerMoney::Format(rental->TotalPrice());
}

void CarsharingMissionUI::OnAttachedMissionFinished(Mission* mission) {
  MissionUI::OnAttachedMissionFinished(mission);
  if (CarsharingMission* rental = Rental(); rental && failPriceText)
    failPriceText->text = PlayerMoney::Format(rental->TotalPrice());
}
