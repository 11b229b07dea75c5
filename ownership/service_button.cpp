/*
 * Lists the reflected fields of a grid item and can fill its blueprint mark from its own child
 * objects. Both fillers look a child up by name and leave the mark as it was when none is found.
 */
#include "ownership/service_button.h"

#include "engine/object/transform.h"

namespace {

// The first match wins; names must match exactly, so "blueprints" and "Blueprint" are different
// children.
engine::GameObject* ChildNamed(engine::GameObject& root, const char* name) {
  for (engine::Transform* t : root.GetComponentsInChildren<engine::Transform>(true))
    if (t->gameObject().Name() == name) return &t->gameObject();
  return nullptr;
}

}  // namespace

void ServiceButton::Describe(engine::Fields& f) {
  f("button", button);
  f("image", image);
  f("money", money);
  f("blueprints", blueprints);
  f("free", free);
  f("ad", ad);
  f("locked", locked);
  f("lockedText", lockedText);
}

void ServiceButton::AddTextBlue() {
  if (engine::GameObject* child = ChildNamed(gameObject(), "blueprints"))
    blueprints.text.Reset(child->GetComponent<engine::Text>());
}

void ServiceButton::AddBlue() {
  if (engine::GameObject* child = ChildNamed(gameObject(), "Blueprint")) blueprints.ui.Reset(child);
}
