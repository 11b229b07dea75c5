/*
 * Shows and hides one GUIGroup, which starts hidden whenever the component is enabled; hiding
 * alone raises nothing.
 */
#include "online/network_ui.h"

#include "core/gui_group.h"
#include "engine/reflect/fields.h"

void NetworkUI::Describe(engine::Fields& f) {
  Behaviour::Describe(f);
  f("ui", ui);
}

void NetworkUI::Handlers(engine::HandlerTable& h) {
  h("Show", &NetworkUI::Show);
  h("Cancel", &NetworkUI::Cancel);
  h("OnRemainingLimitReached", &NetworkUI::OnRemainingLimitReached);
}

void NetworkUI::OnEnable() { Hide(false); }

void NetworkUI::Hide(bool animate) {
  if (!ui) return;
  if (animate) {
    ui->Hide();
  } else {
    ui->SetVisibleInsant(false);
  }
}

void NetworkUI::Show() {
  if (ui) ui->Show();
}

// Hiding starts before the event, so listeners that end the stay run with the panel already
// closing.
void NetworkUI::Cancel() {
  Hide(true);
  onClosed.Raise();
}
