/*
 * Runs the calls bound in scene files, and reads and writes them. PersistentCall::Invoke resolves
 * the target, chooses which components to try and hands them the argument through CallHandler.
 * VisitPersistentCalls takes a list through Fields, wrapping each entry in a CallRecord whose
 * Describe serves both directions.
 */
#include "engine/widgets/scene_event.h"

#include <typeindex>

#include "engine/log/debug.h"
#include "engine/reflect/type_registry.h"

namespace engine {

bool PersistentCall::Invoke(const MessageArg& eventArg) const {
  Object* t = target.Get();
  if (!t) {
    Debug::LogWarning("Scene event call \"{0}\" has no target", method);
    return false;
  }
  const MessageArg& arg = argument ? *argument : eventArg;
  // A component target is called directly; the component name plays no part on this path.
  if (auto* c = dynamic_cast<Component*>(t)) {
    if (CallHandler(*c, method, arg)) return true;
    Debug::LogWarning("Scene event: {0} has no handler \"{1}\" for this argument", TypeRegistry::Global().NameOf(*c), method);
    return false;
  }
  auto* go = dynamic_cast<GameObject*>(t);
  if (!go) return false;
  // Switching the object itself is handled here, ahead of its components. With an argument that is
  // not a bool, the search goes on to the components' handlers.
  if (component.empty() && method == "SetActive") {
    if (auto* b = std::get_if<bool>(&arg)) {
      go->SetActive(*b);
      return true;
    }
  }
  const TypeInfo* info = component.empty() ? nullptr : TypeRegistry::Global().Find(component);
  if (!component.empty() && !info) {
    Debug::LogWarning("Scene event: unknown component type \"{0}\" on {1}", component, go->Name());
    return false;
  }
  // Copy: a handler may add components.
  std::vector<Component*> comps;
  for (auto& c : go->Components()) comps.push_back(c.get());
  for (Component* c : comps) {
    // Compares exact types, so a component of a class derived from the named one is passed over.
    if (info && std::type_index(typeid(*c)) != info->type) continue;
    // The first component to accept both the name and the argument ends the search; later ones are
    // not called.
    if (CallHandler(*c, method, arg)) return true;
  }
  Debug::LogWarning("Scene event: {0} has no handler \"{1}\"{2}", go->Name(), method,
                    component.empty() ? std::string() : " on " + component);
  return false;
}

namespace detail {
namespace {
struct CallRecord {
  PersistentCall* call;
  void Describe(Fields& f) {
    ReferenceSlot slot;
    slot.current = call->target.Get();
    slot.typeName = "Object";
    // Captures the call and not the record, which is only a local of the visiting loop.
    slot.assign = [c = call](Object* o) {
      c->target.Reset(o);
      return true;
    };
    f.Reference("target", slot);
    if (f.IsReading()) {
      if (f.Has("component")) f.String("component", call->component);
      f.String("method", call->method);
      // The key tells the argument's type, and the first one found in this order wins. With none,
      // a new entry's argument stays unset and the event's own value is passed.
      if (f.Has("bool")) {
        bool b = false;
        f.Bool("bool", b);
        call->argument = b;
      } else if (f.Has("int")) {
        std::int64_t i = 0;
        f.Int("int", i);
        call->argument = static_cast<int>(i);
      } else if (f.Has("float")) {
        float x = 0;
        f.Float("float", x);
        call->argument = x;
      } else if (f.Has("string")) {
        std::string s;
        f.String("string", s);
        call->argument = s;
      } else if (f.Has("object")) {
        ReferenceSlot arg;
        arg.typeName = "Object";
        arg.assign = [c = call](Object* o) {
          c->argument = MessageArg(o);
          return true;
        };
        f.Reference("object", arg);
      }
      return;
    }
    if (!call->component.empty()) f.String("component", call->component);
    f.String("method", call->method);
    if (!call->argument) return;
    const MessageArg& a = *call->argument;
    // Fields takes values by mutable reference in both directions, so the const argument is copied
    // before it is written.
    if (auto* b = std::get_if<bool>(&a)) {
      bool v = *b;
      f.Bool("bool", v);
    } else if (auto* i = std::get_if<int>(&a)) {
      std::int64_t v = *i;
      f.Int("int", v);
    } else if (auto* x = std::get_if<float>(&a)) {
      float v = *x;
      f.Float("float", v);
    } else if (auto* s = std::get_if<std::string>(&a)) {
      std::string v = *s;
      f.String("string", v);
    } else if (auto* o = std::get_if<Object*>(&a)) {
      ReferenceSlot arg;
      arg.current = *o;
      arg.typeName = "Object";
      arg.assign = [](Object*) { return true; };
      f.Reference("object", arg);
    }
  }
};
}  // namespace

void LogReentrantInvoke() { Debug::LogError("Scene event raised from its own calls too deeply; the raise is ignored"); }

void VisitPersistentCalls(Fields& f, const char* name, std::vector<PersistentCall>& calls) {
  std::size_t n = calls.size();
  if (!f.BeginList(name, n)) return;
  // Sized before the loop takes addresses: the assign callbacks point into this vector, and
  // growing it later could leave them dangling.
  if (f.IsReading()) calls.resize(n);
  for (auto& c : calls) {
    CallRecord rec{&c};
    if (f.BeginRecord(nullptr)) {
      rec.Describe(f);
      f.EndRecord();
    }
  }
  f.EndList();
}
}  // namespace detail

}  // namespace engine
