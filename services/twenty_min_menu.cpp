#include "services/twenty_min_menu.h"

#include "core/gui_group.h"
#include "engine/reflect/fields.h"
#include "engine/reflect/type_registry.h"

void TwentyMinMenu::Show() {
  if (ui) ui->Show();
}

void TwentyMinMenu::Describe(engine::Fields& f) { f("ui", ui); }

void TwentyMinMenu::Handlers(engine::HandlerTable& h) { h("Show", &TwentyMinMenu::Show); }
