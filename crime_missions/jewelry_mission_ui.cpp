/*
 * Adds the running loot value of a robbery to the common mission screen. The panel is hidden at
 * creation and again at each mission start, and appears when the robbery calls OnGlassBroken. The
 * amount is worked out from the robbery's own numbers on each UpdateUI, so no copy of it is kept
 * here.
 */
#include "crime_missions/jewelry_mission_ui.h"

#include <string>

#include "crime_missions/jewelry_store_robbery.h"
#include "engine/reflect/fields.h"
#include "engine/reflect/type_registry.h"
#include "engine/widgets/text.h"

void JewelryMissionUI::Describe(engine::Fields& f) {
  MissionUI::Describe(f);
  f("currentRewardUI", currentRewardUI);
  f("currentRewardText", currentRewardText);
}

void JewelryMissionUI::Handlers(engine::HandlerTable& h) {
  MissionUI::Handlers(h);
  h("OnGlassBroken", &JewelryMissionUI::OnGlassBroken);
}

void JewelryMissionUI::Awake() {
  MissionUI::Awake();
  HideReward();
}

void JewelryMissionUI::OnStartMission() {
  MissionUI::OnStartMission();
  HideReward();
}

void JewelryMissionUI::OnAttachedMissionChanged(Mission* newAttachedMission) {
  MissionUI::OnAttachedMissionChanged(newAttachedMission);
  // The cast gives null for another kind of mission or for none, and UpdateUI then leaves the text
  // alone.
  mission = dynamic_cast<JewelryStoreRobbery*>(newAttachedMission);
}

void JewelryMissionUI::UpdateUI() {
  MissionUI::UpdateUI();
  if (!mission || !currentRewardText) return;
  // With 500 per object and 3 captured the text reads 1500.
  currentRewardText->text = std::to_string(mission->rewardPerObject * mission->CapturedObjects);
}

void JewelryMissionUI::OnGlassBroken() {
  if (currentRewardUI) currentRewardUI->Show();
}

void JewelryMissionUI::HideReward() {
  if (currentRewardUI) currentRewardUI->Hide();
}
