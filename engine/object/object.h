#pragma once
// Base of everything that lives in a world: game objects, components and assets.
// An object knows when it is destroyed; Ref<T> reads that through its lifeline.
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class Object;

/// Shared by an object and every Ref to it; `object` turns null when the object is destroyed.
struct Lifeline {
  Object* object = nullptr;
};

/// What an object is among the engine's own classes, so the world's hot paths need no cast.
enum class ObjectKind : std::uint8_t { Other, GameObject, Component, Behaviour, Transform };

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  int GetInstanceID() const { return id_; }
  virtual const std::string& Name() const { return name_; }
  virtual void SetName(std::string name) { name_ = std::move(name); }

  /// False once Destroy has been asked for (the object still exists until the end of the frame).
  bool IsDestroyRequested() const { return destroyRequested_; }
  /// The lifeline that Refs share; made on first use, so objects nobody refers to need none.
  /// Objects live on the main thread.
  const std::shared_ptr<Lifeline>& Life() const {
    if (!life_) {
      life_ = std::make_shared<Lifeline>();
      life_->object = gone_ ? nullptr : const_cast<Object*>(this);
    }
    return life_;
  }
  ObjectKind Kind() const { return kind_; }

 protected:
  std::string name_;
  ObjectKind kind_ = ObjectKind::Other;  // set by the constructors of the engine's own classes

 private:
  friend class World;
  friend class GameObject;
  /// Freed as far as everyone can tell (Refs test false); the memory goes once the world's
  /// current sweep ends, so the world's own loops may still read it.
  void MarkGone() {
    gone_ = true;
    if (life_) life_->object = nullptr;
  }
  int id_;
  bool destroyRequested_ = false;
  bool gone_ = false;
  mutable std::shared_ptr<Lifeline> life_;
};

}  // namespace engine
