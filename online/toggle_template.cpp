/*
 * Looks the toggle up on its own object at every call, so only the label needs describing as a
 * field.
 */
#include "online/toggle_template.h"

#include "engine/object/game_object.h"
#include "engine/reflect/fields.h"
#include "engine/widgets/text.h"
#include "engine/widgets/toggle.h"

engine::Toggle* ToggleTemplate::toggle() const { return GetComponent<engine::Toggle>(); }

void ToggleTemplate::Describe(engine::Fields& f) {
  Behaviour::Describe(f);
  f("text", text);
}
