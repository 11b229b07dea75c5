#include "core/menu/level_selection_toggle.h"

#include "core/menu/level_selection.h"
#include "engine/reflect/fields.h"
#include "engine/reflect/type_registry.h"

void LevelSelectionToggle::Describe(engine::Fields& f) {
  f("level", level);
  f("online", online);
  f("selection", selection);
}

void LevelSelectionToggle::Handlers(engine::HandlerTable& h) {
  h("OnValueChanged", &LevelSelectionToggle::OnValueChanged);
}

void LevelSelectionToggle::OnValueChanged(bool on) {
  if (on && selection) selection->OnLevelSelected(level, online);
}
