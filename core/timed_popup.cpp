/*
 * Refills a countdown in OnShown and spends it in LateUpdate, only while the stage is SHOWN.
 */
#include "core/timed_popup.h"

#include "engine/runtime/time.h"

void TimedPopup::OnShown() {
  GUIGroup::OnShown();
  timer = durationSeconds;
}

void TimedPopup::LateUpdate() {
  GUIGroup::LateUpdate();
  if (stage != Stage::SHOWN) return;
  // Tested before the subtraction, so Hide comes one LateUpdate after the timer has dropped below
  // zero.
  if (timer < 0)
    Hide();
  else
    timer -= engine::Time::deltaTime();
}
