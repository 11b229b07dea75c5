/*
 * Turns countdown events into panel visibility: the number panel shows while the countdown runs,
 * and the popup replaces it on completion. Unset references are skipped.
 */
#include "missions/count_down_ui.h"

#include <string>

#include "engine/object/game_object.h"
#include "engine/reflect/fields.h"

void CountDownUI::Describe(engine::Fields& f) {
  f("ui", ui);
  f("finalPopup", finalPopup);
  f("countdownText", countdownText);
}

// Both panels start hidden, whatever state the scene was saved in.
void CountDownUI::Awake() {
  if (ui) ui->gameObject().SetActive(false);
  if (finalPopup) finalPopup->gameObject().SetActive(false);
}

void CountDownUI::OnCountdownStarted() {
  if (ui) ui->Show();
}

void CountDownUI::OnCountdownUpdate(int time) {
  if (countdownText) countdownText->text = std::to_string(time);
}

void CountDownUI::OnCountdownCompleted() {
  if (ui) ui->gameObject().SetActive(false);
  if (finalPopup) finalPopup->Show();
}

// Also hides the popup, which a previous completed countdown may have left showing.
void CountDownUI::OnCountdownCancelled() {
  if (ui) ui->gameObject().SetActive(false);
  if (finalPopup) finalPopup->gameObject().SetActive(false);
}
