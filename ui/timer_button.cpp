/*
 * Each enable locks the button and schedules Activate to unlock it; disabling first cancels that
 * call.
 */
#include "ui/timer_button.h"

void TimerButton::OnEnable() {
  if (button) button->SetInteractable(false);
  if (text) text->gameObject().SetActive(true);
  if (timerText) timerText->gameObject().SetActive(false);
  Invoke("Activate", LOCK_TIME);
}

void TimerButton::Activate() {
  if (button) button->SetInteractable(true);
}
