/*
 * Turns two events, a mission's completion and the end of the bonus timer, into popups shown after
 * a delay. Both handlers use ShowLater for the popup and LayoutFor for the layout group. It
 * listens only while enabled, and enabling it also hides the listed popups.
 */
#include "missions/mission_popup_controller.h"

#include <algorithm>

#include "core/coroutine_utility.h"
#include "core/timed_popup.h"
#include "engine/runtime/world.h"
#include "missions/first_launch_mission.h"
#include "missions/mission.h"
#include "services/twenty_min_bonus_controller.h"

void MissionPopupController::Describe(engine::Fields& f) {
  f("delay", delay);
  f("layout", layout);
  f("layoutShowDelay", layoutShowDelay);
  f("popups", popups);
  f("bonusPopup", bonusPopup);
}

void MissionPopupController::OnEnable() {
  Mission::onComplete.Subscribe(this, &MissionPopupController::OnMissionComplete);
  TwentyMinBonusController::onFinishTimer.Subscribe(this, &MissionPopupController::OnBonusTimerFinished);
  for (const Popup& entry : popups)
    if (entry.popup) entry.popup->gameObject().SetActive(false);
}

void MissionPopupController::OnDisable() {
  Mission::onComplete.Unsubscribe(this, &MissionPopupController::OnMissionComplete);
  TwentyMinBonusController::onFinishTimer.Unsubscribe(this, &MissionPopupController::OnBonusTimerFinished);
}

void MissionPopupController::ShowLater(engine::Ref<TimedPopup> popup, float seconds) {
  // Holds a reference rather than a bare pointer, because the popup may be destroyed during the
  // wait.
  CoroutineUtility::Do(*this, [popup] { if (popup) popup->Show(); }, seconds);
}

void MissionPopupController::LayoutFor(float seconds) {
  if (!layout) return;
  layout->SetEnabled(true);
  engine::Ref<engine::LayoutGroup> group = layout;
  CoroutineUtility::Do(*this, [group] { if (group) group->SetEnabled(false); }, seconds);
}

void MissionPopupController::OnMissionComplete(Mission* mission) {
  // ShowAll calls this directly, so the check also covers a controller that is off and not
  // subscribed.
  if (!mission || !IsActiveAndEnabled()) return;
  int n = 0;
  for (const Popup& entry : popups) {
    const bool listed = std::any_of(entry.missions.begin(), entry.missions.end(),
                                    [mission](const engine::Ref<Mission>& m) { return m.Get() == mission; });
    if (!listed) continue;
    // Only matching entries are counted, so others leave no gap. With a delay of 0.2, three
    // matches come at 0, 0.2 and 0.4 seconds, and the layout goes off at 0.6.
    ShowLater(entry.popup, delay * static_cast<float>(n));
    ++n;
  }
  LayoutFor(delay * static_cast<float>(n));
}

void MissionPopupController::OnBonusTimerFinished() {
  if (!IsActiveAndEnabled()) return;
  ShowLater(bonusPopup.popup, 0);
  LayoutFor(0);
}

void MissionPopupController::ShowAll() {
  if (auto* first = engine::FindObjectOfType<FirstLaunchMission>(true)) OnMissionComplete(first);
}
