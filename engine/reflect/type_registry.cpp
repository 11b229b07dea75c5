/*
 * Stores the registered types and turns a handler name into a call on a component. types_ owns the
 * records and both maps point into them; the pointers hold while the vector grows, since each
 * record is its own allocation. CallHandler goes from the component's dynamic type to its handler
 * table, then to the lifecycle names.
 */
#include "engine/reflect/type_registry.h"

#include "engine/object/behaviour.h"

namespace engine {

void HandlerTable::Add(const char* name, Fn fn) {
  for (auto& [n, f] : handlers_)
    if (n == name) {
      f = std::move(fn);  // a derived type's handler replaces its base's
      return;
    }
  handlers_.emplace_back(name, std::move(fn));
}

const HandlerTable::Fn* HandlerTable::Find(std::string_view name) const {
  for (auto& [n, f] : handlers_)
    if (n == name) return &f;
  return nullptr;
}

TypeRegistry& TypeRegistry::Global() {
  static TypeRegistry registry;
  return registry;
}

TypeInfo& TypeRegistry::Add(std::unique_ptr<TypeInfo> info) {
  TypeInfo* raw = info.get();
  // A name already taken keeps its first type; the later one is found by type alone.
  byName_.emplace(raw->name, raw);
  byType_.emplace(raw->type, raw);
  types_.push_back(std::move(info));
  return *raw;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
  auto it = byName_.find(std::string(name));
  return it == byName_.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) const {
  auto it = byType_.find(type);
  return it == byType_.end() ? nullptr : it->second;
}

std::string TypeRegistry::NameOf(const Object& object) const {
  if (const TypeInfo* t = Of(object)) return t->name;
  return typeid(object).name();
}

bool CallHandler(Component& component, std::string_view handler, const MessageArg& arg) {
  // A registered handler comes before the lifecycle names, and its false, for an argument that
  // does not fit, is final.
  if (const TypeInfo* t = TypeRegistry::Global().Of(component))
    if (const HandlerTable::Fn* fn = t->handlers.Find(handler)) return (*fn)(component, arg);
  if (auto* b = dynamic_cast<Behaviour*>(&component)) {
    if (handler == "Update") return b->Update(), true;
    if (handler == "LateUpdate") return b->LateUpdate(), true;
    if (handler == "FixedUpdate") return b->FixedUpdate(), true;
    if (handler == "OnGUI") return b->OnGUI(), true;
  }
  return false;
}

}  // namespace engine
