/*
 * Forwards name, tag and messages to the owning object, so renaming a component renames its object
 * and with it all its siblings; the component must be attached first.
 */
#include "engine/object/component.h"

#include "engine/object/transform.h"

namespace engine {

const std::string& Component::Name() const { return gameObject_->Name(); }
void Component::SetName(std::string name) { gameObject_->SetName(std::move(name)); }
const std::string& Component::Tag() const { return gameObject_->Tag(); }
bool Component::CompareTag(std::string_view tag) const { return gameObject_->CompareTag(tag); }
void Component::SendMessage(std::string_view handler) const { gameObject_->SendMessage(handler); }
void Component::BroadcastMessage(std::string_view handler) const { gameObject_->BroadcastMessage(handler); }

}  // namespace engine
