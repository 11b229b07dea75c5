/*
 * Passes a level choice on: Awake hooks the handler to the toggle on the same object, if there is
 * one.
 */
#include "core/menu/level_selection_toggle.h"

#include "core/menu/level_selection.h"
#include "engine/reflect/fields.h"
#include "engine/reflect/type_registry.h"
#include "engine/object/game_object.h"
#include "engine/widgets/toggle.h"

void LevelSelectionToggle::Describe(engine::Fields& f) {
  f("level", level);
  f("online", online);
  f("selection", selection);
}

void LevelSelectionToggle::Awake() {
  if (auto* toggle = gameObject().GetComponent<engine::Toggle>())
    toggle->onValueChanged.AddListener(this, &LevelSelectionToggle::OnValueChanged);
}

void LevelSelectionToggle::OnValueChanged(bool on) {
  // Switching off arrives here too and is ignored.
  if (on && selection) selection->OnLevelSelected(level, online);
}
