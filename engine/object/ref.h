#pragma once
// A non-owning reference to an object or component that knows when its target is destroyed:
// it tests false (and Get() returns null) once the target is gone.
#include <cstddef>
#include <memory>

#include "engine/log/engine_assert.h"
#include "engine/object/object.h"

namespace engine {

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) { Reset(target); }
  Ref(T& target) { Reset(&target); }
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(const Ref<U>& other) : ptr_(other.Raw()), life_(other.RawLife()) {}

  /// The target, or null when unset or destroyed.
  T* Get() const { return life_ && life_->object ? ptr_ : nullptr; }
  /// Reaching through a Ref whose target is gone is a programmer error; test the Ref first.
  T* operator->() const {
    T* p = Get();
    ENGINE_ASSERT(p, "a Ref to a destroyed or unset object was used");
    return p;
  }
  T& operator*() const {
    T* p = Get();
    ENGINE_ASSERT(p, "a Ref to a destroyed or unset object was used");
    return *p;
  }
  explicit operator bool() const { return Get() != nullptr; }
  operator T*() const { return Get(); }

  void Reset(T* target = nullptr) {
    ptr_ = target;
    if constexpr (std::is_base_of_v<Object, T>) {
      life_ = target ? target->Life() : nullptr;
    } else {
      // Interfaces are referenced through the object that implements them.
      const Object* obj = target ? dynamic_cast<const Object*>(target) : nullptr;
      life_ = obj ? obj->Life() : nullptr;
      if (!obj) ptr_ = nullptr;
    }
  }

  bool operator==(const Ref& o) const { return Get() == o.Get(); }
  bool operator==(const T* p) const { return Get() == p; }
  bool operator==(std::nullptr_t) const { return Get() == nullptr; }

  // For conversions between Ref types; not for game code.
  T* Raw() const { return ptr_; }
  const std::shared_ptr<Lifeline>& RawLife() const { return life_; }

 private:
  T* ptr_ = nullptr;
  std::shared_ptr<Lifeline> life_;
};

}  // namespace engine
