/*
 * Listens to the crash event of each prop it depends on and keeps the tokens, so that OnDestroy
 * can remove exactly those listeners.
 */
#include "core/dynamic_object_part.h"

#include "engine/reflect/fields.h"

void DynamicObjectPart::Describe(engine::Fields& f) {
  DynamicObject::Describe(f);
  f("dependObjects", dependObjects);
}

void DynamicObjectPart::Awake() {
  DynamicObject::Awake();
  for (auto& prop : dependObjects)
    if (prop) tokens_.emplace_back(prop, prop->onCrashed.AddListener([this] { OnDependCrashed(); }));
}

void DynamicObjectPart::OnDestroy() {
  for (auto& [prop, token] : tokens_)
    if (prop) prop->onCrashed.RemoveListener(token);
  tokens_.clear();
}

void DynamicObjectPart::OnDependCrashed() {
  // Parts resting on each other would call each other without end.
  if (IsCrashed()) return;
  // Gives the model a body whatever the trigger count; OnCrashed adds none, so the part would stay
  // hanging.
  SetPhysicsEnabled(true);
  OnCrashed(nullptr);
}
