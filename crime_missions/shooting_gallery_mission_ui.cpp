/*
 * Shows a range's countdown and then its score. The countdown callbacks switch the panels, while
 * the score texts are read from the active mission in LateUpdate, so the mission never has to push
 * its numbers here. Unset widgets are skipped.
 */
#include "crime_missions/shooting_gallery_mission_ui.h"

#include <string>

#include "core/gui_group.h"
#include "crime_missions/shooting_gallery_mission.h"
#include "engine/object/game_object.h"
#include "engine/reflect/fields.h"
#include "engine/log/format.h"
#include "engine/widgets/text.h"

void ShootingGalleryMissionUI::Describe(engine::Fields& f) {
  MissionUI::Describe(f);
  f("countdownUI", countdownUI);
  f("countdownText", countdownText);
  f("countdownFinishPopup", countdownFinishPopup);
  f("shootingGalleryUI", shootingGalleryUI);
  f("shootedCountText", shootedCountText);
  f("currentRewardText", currentRewardText);
}

void ShootingGalleryMissionUI::Awake() {
  MissionUI::Awake();
  if (shootingGalleryUI) shootingGalleryUI->gameObject().SetActive(false);
  if (countdownFinishPopup) countdownFinishPopup->gameObject().SetActive(false);
}

// Awake hides the running panel once; a later run would still find it open from the run before, so
// it is hidden again at each start.
void ShootingGalleryMissionUI::OnAttachedMissionStarted(Mission* mission) {
  MissionUI::OnAttachedMissionStarted(mission);
  if (shootingGalleryUI) shootingGalleryUI->gameObject().SetActive(false);
}

void ShootingGalleryMissionUI::OnCountdownStarted() {
  if (countdownUI) countdownUI->Show();
}

void ShootingGalleryMissionUI::OnCountdownUpdate(int time) {
  if (countdownText) countdownText->text = std::to_string(time);
}

// The handover: the closing popup and the score panel open as the countdown panel goes.
void ShootingGalleryMissionUI::OnCountdownCompleted() {
  if (countdownFinishPopup) countdownFinishPopup->Show();
  if (countdownUI) countdownUI->gameObject().SetActive(false);
  if (shootingGalleryUI) shootingGalleryUI->Show();
}

// The texts follow the run every frame; another mission on this screen has none of them.
void ShootingGalleryMissionUI::LateUpdate() {
  // The cast gives null both without an active mission and for a mission of another kind.
  auto* gallery = dynamic_cast<ShootingGalleryMission*>(ActiveMission.Get());
  if (!gallery) return;
  // Hits beyond the goal are shown as they are, for example "12 / 10".
  if (shootedCountText)
    shootedCountText->text = engine::Format("{0} / {1}", gallery->ShootedTargets(), gallery->neededTargetsToComplete);
  if (currentRewardText) currentRewardText->text = std::to_string(gallery->CurrentReward());
}
