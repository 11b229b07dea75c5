/*
 * Ties the panel and the controller reference to the static drowning event, listening only while
 * enabled and starting each enable with the panel hidden, whatever it showed before.
 */
#include "core/scenes/drowning_ui.h"

#include "core/scenes/drowning_controller.h"

void DrowningUI::Describe(engine::Fields& f) { f("ui", ui); }

void DrowningUI::OnEnable() {
  if (ui) ui->SetVisible(false);
  DrowningController::onPlayerDrowningStateChanged.Subscribe(this, &DrowningUI::OnDrowningStateChanged);
}

void DrowningUI::OnDisable() {
  DrowningController::onPlayerDrowningStateChanged.Unsubscribe(this, &DrowningUI::OnDrowningStateChanged);
}

void DrowningUI::OnDrowningStateChanged(bool isDrowning, DrowningController* c) {
  if (ui) ui->SetVisible(isDrowning);
  // The controller is held only for a true state.
  controller.Reset(isDrowning ? c : nullptr);
}
