#include "core/infinite_timed_popup.h"

void InfiniteTimedPopup::OnHidden() {
  onPopupRestart.Invoke();
  // Straight back to fading in: no sound, no OnShowing, even with fade off.
  timer = 0;
  stage = Stage::SHOWING;
}
