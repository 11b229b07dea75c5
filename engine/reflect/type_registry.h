#pragma once
// The registry of component and asset types by name: how to create them (scene files name
// their components) and their named handlers (messages, delayed calls, scene-wired events).
// Each folder registers its types in one explicit call; nothing registers itself.
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/object/component.h"
#include "engine/object/message.h"

namespace engine {

namespace detail {
template <class A>
bool ConvertArg(const MessageArg& in, std::remove_cvref_t<A>& out);
}

/// Named operations of a type that scene files and messages can call. A type lists them in
/// `static void Handlers(engine::HandlerTable& h) { Base::Handlers(h); h("Show", &Panel::Show); }`.
class HandlerTable {
 public:
  using Fn = std::function<bool(Component&, const MessageArg&)>;

  template <class C>
  void operator()(const char* name, void (C::*method)()) {
    Add(name, [method](Component& c, const MessageArg&) {
      (static_cast<C&>(c).*method)();
      return true;
    });
  }
  template <class C, class A>
  void operator()(const char* name, void (C::*method)(A)) {
    Add(name, [method](Component& c, const MessageArg& arg) {
      std::remove_cvref_t<A> value{};
      if (!detail::ConvertArg<A>(arg, value)) return false;
      (static_cast<C&>(c).*method)(value);
      return true;
    });
  }
  const Fn* Find(std::string_view name) const;
  bool Empty() const { return handlers_.empty(); }

 private:
  void Add(const char* name, Fn fn);
  std::vector<std::pair<std::string, Fn>> handlers_;
};

struct TypeInfo {
  std::string name;
  std::type_index type = typeid(void);
  /// Makes a default instance (a component or an asset record); null for abstract types.
  std::function<std::unique_ptr<Object>()> create;
  HandlerTable handlers;
  bool isComponent = false;
};

class TypeRegistry {
 public:
  static TypeRegistry& Global();

  /// Registers T under name (the name scene files use). Registering a type twice keeps the first.
  template <class T>
  TypeInfo& Register(std::string name) {
    auto key = std::type_index(typeid(T));
    if (auto it = byType_.find(key); it != byType_.end()) return *it->second;
    auto info = std::make_unique<TypeInfo>();
    info->name = std::move(name);
    info->type = key;
    info->isComponent = std::is_base_of_v<Component, T>;
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
      info->create = [] {
        auto* made = new T();
        if constexpr (requires { made->template NoteCallbacks<T>(); }) made->template NoteCallbacks<T>();
        return std::unique_ptr<Object>(made);
      };
    if constexpr (requires(HandlerTable& h) { T::Handlers(h); }) T::Handlers(info->handlers);
    return Add(std::move(info));
  }

  const TypeInfo* Find(std::string_view name) const;
  const TypeInfo* Find(std::type_index type) const;
  const TypeInfo* Of(const Object& object) const { return Find(std::type_index(typeid(object))); }
  /// The registered name of the object's type, or its C++ name when unregistered.
  std::string NameOf(const Object& object) const;

 private:
  TypeInfo& Add(std::unique_ptr<TypeInfo> info);
  std::vector<std::unique_ptr<TypeInfo>> types_;
  std::unordered_map<std::string, TypeInfo*> byName_;
  std::unordered_map<std::type_index, TypeInfo*> byType_;
};

/// Calls the named handler of a component: a registered handler of its type, or one of the
/// lifecycle names ("Update", "LateUpdate", "FixedUpdate", "OnGUI") on a behaviour.
/// Returns false when it has none or the argument does not fit.
bool CallHandler(Component& component, std::string_view handler, const MessageArg& arg);

namespace detail {
// Only an enum with a fixed underlying type holds every value of that type (and only such an
// enum can be list-initialised from one).
template <class T>
concept FixedEnum = std::is_enum_v<T> && requires(std::underlying_type_t<T> v) { T{v}; };

template <class A>
bool ConvertArg(const MessageArg& in, std::remove_cvref_t<A>& out) {
  using T = std::remove_cvref_t<A>;
  if constexpr (std::is_same_v<T, bool>) {
    if (auto* b = std::get_if<bool>(&in)) return out = *b, true;
    if (auto* i = std::get_if<int>(&in)) return out = *i != 0, true;
    return false;
  } else if constexpr (std::is_enum_v<T> || std::is_integral_v<T>) {
    static_assert(!std::is_enum_v<T> || FixedEnum<T>,
                  "a handler's enum argument needs a fixed underlying type (enum class, or enum E : int)");
    // A value the handler's type cannot hold does not fit, like a wrong type.
    using Int = typename std::conditional_t<std::is_enum_v<T>, std::underlying_type<T>, std::type_identity<T>>::type;
    if (auto* i = std::get_if<int>(&in)) {
      if constexpr (std::is_signed_v<Int>) {
        if (*i < std::numeric_limits<Int>::min() || *i > std::numeric_limits<Int>::max()) return false;
      } else {
        if (*i < 0 || static_cast<unsigned>(*i) > std::numeric_limits<Int>::max()) return false;
      }
      return out = static_cast<T>(*i), true;
    }
    if (auto* b = std::get_if<bool>(&in)) return out = static_cast<T>(*b ? 1 : 0), true;
    if (auto* f = std::get_if<float>(&in)) {
      // Bounds as doubles: min is a power of two, max + 1 too, both exact.
      const double v = std::trunc(static_cast<double>(*f));
      if (!(v >= static_cast<double>(std::numeric_limits<Int>::min()) &&
            v < static_cast<double>(std::numeric_limits<Int>::max()) + 1.0))
        return false;
      return out = static_cast<T>(static_cast<Int>(v)), true;
    }
    return false;
  } else if constexpr (std::is_floating_point_v<T>) {
    if (auto* f = std::get_if<float>(&in)) return out = static_cast<T>(*f), true;
    if (auto* i = std::get_if<int>(&in)) return out = static_cast<T>(*i), true;
    return false;
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (auto* s = std::get_if<std::string>(&in)) return out = *s, true;
    return false;
  } else if constexpr (std::is_same_v<T, Vector3>) {
    if (auto* v = std::get_if<Vector3>(&in)) return out = *v, true;
    return false;
  } else if constexpr (std::is_pointer_v<T>) {
    using P = std::remove_pointer_t<T>;
    auto* o = std::get_if<Object*>(&in);
    if (!o) return std::holds_alternative<std::monostate>(in) ? (out = nullptr, true) : false;
    if (!*o) return out = nullptr, true;
    if (auto* p = dynamic_cast<P*>(*o)) return out = p, true;
    if constexpr (std::is_base_of_v<Component, P>) {
      if (auto* go = dynamic_cast<GameObject*>(*o)) return (out = go->GetComponent<P>()) != nullptr;
    }
    return false;
  } else {
    return false;
  }
}
}  // namespace detail

}  // namespace engine
