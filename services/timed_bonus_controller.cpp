#include "services/timed_bonus_controller.h"

#include "core/gui_group.h"
#include "engine/reflect/fields.h"
#include "engine/reflect/type_registry.h"

void TimedBonusController::Show() {
  if (ui) ui->Show();
}

void TimedBonusController::Describe(engine::Fields& f) { f("ui", ui); }

void TimedBonusController::Handlers(engine::HandlerTable& h) { h("Show", &TimedBonusController::Show); }
