#pragma once
// One list of a type's fields serves load, save and clone:
//
//   void Describe(engine::Fields& f) override { Base::Describe(f); f("maxSpeed", maxSpeed); f("wheels", wheels); }
//
// Supported field types: bool, integers, enums, float, double, std::string, the math types,
// std::vector of any supported type, records with a Describe(Fields&) member, Ref<T> to objects
// and components (by path), pointers to assets (by name), and types with a FieldIO specialisation.
#include <cstdint>
#include <functional>
#include <limits>
#include <span>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/quaternion.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/math/vector4.h"
#include "engine/object/game_object.h"
#include "engine/object/ref.h"

namespace engine {

/// A reference field as the formats see it.
struct ReferenceSlot {
  /// The referenced object (writing).
  const Object* current = nullptr;
  /// Stores a resolved target (reading); false when the target has the wrong type.
  std::function<bool(Object*)> assign;
  const char* typeName = "";
};

/// An asset field as the formats see it.
struct AssetSlot {
  const Object* current = nullptr;
  std::type_index type = typeid(void);
  std::function<void(Object*)> assign;
};

class Fields {
 public:
  enum class Mode { Read, Write };
  explicit Fields(Mode mode) : mode_(mode) {}
  virtual ~Fields() = default;

  bool IsReading() const { return mode_ == Mode::Read; }
  bool IsWriting() const { return mode_ == Mode::Write; }

  template <class T>
  Fields& operator()(const char* name, T& value);

  // The format hooks. A null name means the current element of the list being visited.
  /// Reading: whether the field is present.
  virtual bool Has(const char* name) = 0;
  virtual void Bool(const char* name, bool& v) = 0;
  virtual void Int(const char* name, std::int64_t& v) = 0;
  virtual void UInt(const char* name, std::uint64_t& v) = 0;
  virtual void Float(const char* name, float& v) = 0;
  virtual void Double(const char* name, double& v) = 0;
  virtual void String(const char* name, std::string& v) = 0;
  /// A fixed group of floats written as a record with these keys (read also as an array).
  virtual void Floats(const char* name, float* values, std::span<const char* const> keys) = 0;
  virtual bool BeginRecord(const char* name) = 0;
  virtual void EndRecord() = 0;
  /// Reading sets count to the stored length; writing passes the length.
  virtual bool BeginList(const char* name, std::size_t& count) = 0;
  virtual void EndList() = 0;
  virtual void Reference(const char* name, ReferenceSlot& slot) = 0;
  virtual void Asset(const char* name, AssetSlot& slot) = 0;
  /// Reports a field whose stored value does not fit (reading).
  virtual void Error(const char* name, const std::string& message) = 0;

 private:
  Mode mode_;
};

/// How one field type is read and written; specialise for types that need their own form.
template <class T, class Enable = void>
struct FieldIO;

namespace detail {
template <class T>
concept Describable = requires(T& t, Fields& f) { t.Describe(f); };
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {
  using Target = T;
};

template <class T>
void IntegerField(Fields& f, const char* name, T& v) {
  if constexpr (std::is_unsigned_v<T> && sizeof(T) == 8) {
    std::uint64_t x = v;
    f.UInt(name, x);
    v = x;
  } else {
    std::int64_t x = static_cast<std::int64_t>(v);
    f.Int(name, x);
    if (f.IsReading()) {
      if (x < static_cast<std::int64_t>(std::numeric_limits<T>::min()) ||
          x > static_cast<std::int64_t>(std::numeric_limits<T>::max())) {
        f.Error(name, "number out of range");
        return;
      }
      v = static_cast<T>(x);
    }
  }
}
}  // namespace detail

template <class T>
void VisitField(Fields& f, const char* name, T& v) {
  if constexpr (requires { FieldIO<T>::Visit(f, name, v); }) {
    FieldIO<T>::Visit(f, name, v);
  } else if constexpr (std::is_same_v<T, bool>) {
    f.Bool(name, v);
  } else if constexpr (std::is_enum_v<T>) {
    using U = std::underlying_type_t<T>;
    U x = static_cast<U>(v);
    detail::IntegerField(f, name, x);
    v = static_cast<T>(x);
  } else if constexpr (std::is_integral_v<T>) {
    detail::IntegerField(f, name, v);
  } else if constexpr (std::is_same_v<T, float>) {
    f.Float(name, v);
  } else if constexpr (std::is_same_v<T, double>) {
    f.Double(name, v);
  } else if constexpr (std::is_same_v<T, std::string>) {
    f.String(name, v);
  } else if constexpr (detail::IsVector<T>::value) {
    std::size_t n = v.size();
    if (!f.BeginList(name, n)) return;
    if (f.IsReading()) v.resize(n);
    if constexpr (std::is_same_v<typename T::value_type, bool>) {
      for (std::size_t i = 0; i < n; ++i) {
        bool b = v[i];
        f.Bool(nullptr, b);
        v[i] = b;
      }
    } else {
      for (auto& e : v) VisitField(f, nullptr, e);
    }
    f.EndList();
  } else if constexpr (detail::IsRef<T>::value) {
    using Target = typename detail::IsRef<T>::Target;
    ReferenceSlot slot;
    if constexpr (std::is_base_of_v<Object, Target>)
      slot.current = v.Get();
    else  // an interface, written as the object that implements it
      slot.current = dynamic_cast<const Object*>(v.Get());
    slot.typeName = typeid(Target).name();
    slot.assign = [&v](Object* o) -> bool {
      if (!o) {
        v.Reset();
        return true;
      }
      if (auto* t = dynamic_cast<Target*>(o)) {
        v.Reset(t);
        return true;
      }
      if constexpr (!std::is_same_v<Target, GameObject>) {
        if (auto* go = dynamic_cast<GameObject*>(o)) {
          if (auto* c = go->GetComponent<Target>()) {
            v.Reset(c);
            return true;
          }
        }
      }
      return false;
    };
    f.Reference(name, slot);
  } else if constexpr (std::is_pointer_v<T> && std::is_base_of_v<Object, std::remove_cv_t<std::remove_pointer_t<T>>>) {
    using A = std::remove_cv_t<std::remove_pointer_t<T>>;
    AssetSlot slot;
    slot.current = v;
    slot.type = std::type_index(typeid(A));
    slot.assign = [&v](Object* o) { v = dynamic_cast<A*>(o); };
    f.Asset(name, slot);
  } else if constexpr (detail::Describable<T>) {
    if (!f.BeginRecord(name)) return;
    v.Describe(f);
    f.EndRecord();
  } else {
    static_assert(sizeof(T) == 0, "This field type has no FieldIO");
  }
}

template <class T>
Fields& Fields::operator()(const char* name, T& value) {
  VisitField(*this, name, value);
  return *this;
}

// Math types: records of their components ({"x":..,"y":..}); arrays are read too.
#define ENGINE_FLOATS_FIELD(Type, ...)                                          \
  template <>                                                                   \
  struct FieldIO<Type> {                                                        \
    static void Visit(Fields& f, const char* name, Type& v) {                   \
      static constexpr const char* keys[] = {__VA_ARGS__};                      \
      f.Floats(name, reinterpret_cast<float*>(&v), keys);                       \
    }                                                                           \
  };
ENGINE_FLOATS_FIELD(Vector2, "x", "y")
ENGINE_FLOATS_FIELD(Vector3, "x", "y", "z")
ENGINE_FLOATS_FIELD(Vector4, "x", "y", "z", "w")
ENGINE_FLOATS_FIELD(Quaternion, "x", "y", "z", "w")
ENGINE_FLOATS_FIELD(Color, "r", "g", "b", "a")
ENGINE_FLOATS_FIELD(Rect, "x", "y", "width", "height")
#undef ENGINE_FLOATS_FIELD

}  // namespace engine

#include "engine/math/animation_curve.h"
#include "engine/math/gradient.h"
#include "engine/object/layer_mask.h"

namespace engine {

template <>
struct FieldIO<LayerMask> {
  static void Visit(Fields& f, const char* name, LayerMask& v) { VisitField(f, name, v.value); }
};

template <>
struct FieldIO<Keyframe> {
  static void Visit(Fields& f, const char* name, Keyframe& k) {
    static constexpr const char* keys[] = {"time", "value", "inTangent", "outTangent"};
    f.Floats(name, reinterpret_cast<float*>(&k), keys);
  }
};

/// A curve: {"keys": [{"time":0,"value":1,"inTangent":0,"outTangent":0}, ...], "preWrapMode": 0,
/// "postWrapMode": 0, "autoTangents": false}. With autoTangents the keys' tangents are computed on load.
template <>
struct FieldIO<AnimationCurve> {
  static void Visit(Fields& f, const char* name, AnimationCurve& c) {
    if (!f.BeginRecord(name)) return;
    bool autoTangents = false;
    f("keys", c.keys);
    f("preWrapMode", c.preWrapMode);
    f("postWrapMode", c.postWrapMode);
    if (f.IsReading()) {
      f("autoTangents", autoTangents);
      if (autoTangents) c.AutoTangents();
    }
    f.EndRecord();
  }
};

template <>
struct FieldIO<GradientColorKey> {
  static void Visit(Fields& f, const char* name, GradientColorKey& k) {
    if (!f.BeginRecord(name)) return;
    f("color", k.color);
    f("time", k.time);
    f.EndRecord();
  }
};

template <>
struct FieldIO<GradientAlphaKey> {
  static void Visit(Fields& f, const char* name, GradientAlphaKey& k) {
    if (!f.BeginRecord(name)) return;
    f("alpha", k.alpha);
    f("time", k.time);
    f.EndRecord();
  }
};

template <>
struct FieldIO<Gradient> {
  static void Visit(Fields& f, const char* name, Gradient& g) {
    if (!f.BeginRecord(name)) return;
    f("colorKeys", g.colorKeys);
    f("alphaKeys", g.alphaKeys);
    f("mode", g.mode);
    f.EndRecord();
  }
};

}  // namespace engine
