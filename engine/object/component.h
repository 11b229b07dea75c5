#pragma once
// A part of a game object: everything attached to an object derives from Component.
#include <cstddef>
#include <string>
#include <vector>

#include "engine/log/engine_assert.h"
#include "engine/object/object.h"

namespace engine {

class GameObject;
class Transform;
class Fields;

class Component : public Object {
 public:
  Component() { kind_ = ObjectKind::Component; }
  GameObject& gameObject() const {
    ENGINE_ASSERT(gameObject_, "a component was used before it was attached to an object");
    return *gameObject_;
  }
  inline Transform& transform() const;  // defined with GameObject, below
  /// Whether the component is on an object yet (it is from AddComponent on).
  bool IsAttached() const { return gameObject_ != nullptr; }

  /// A component has the name of its object.
  const std::string& Name() const override;
  void SetName(std::string name) override;
  const std::string& Tag() const;
  bool CompareTag(std::string_view tag) const;

  /// The fields a scene or prefab file sets; listed once for load, save and clone.
  virtual void Describe(Fields&) {}

  template <class T> T* GetComponent() const;
  template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T> T* GetComponentInParent(bool includeInactive = false) const;
  template <class T> std::vector<T*> GetComponents() const;
  template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T> std::vector<T*> GetComponentsInParent(bool includeInactive = false) const;
  template <class T> bool TryGetComponent(T*& out) const;

  /// Calls the handler of that name on every component of this object (see GameObject::SendMessage).
  void SendMessage(std::string_view handler) const;
  template <class A> void SendMessage(std::string_view handler, const A& arg) const;
  void BroadcastMessage(std::string_view handler) const;

 protected:
  /// Runs once the component is on its object, before any callback: for engine components that
  /// join a system of their object's world.
  virtual void OnAttached() {}
  /// Runs when the object becomes active in the hierarchy, before any behaviour's callback: for
  /// engine components whose system passes over the live ones only. It must not run game code.
  virtual void OnBecameActiveInHierarchy() {}

 private:
  friend class GameObject;
  friend class World;
  friend struct TypeSlot;
  GameObject* gameObject_ = nullptr;
  int typeList_ = -1;          // the world's list of components of this dynamic type
  std::size_t typeIndex_ = 0;  // place in that list
};

}  // namespace engine

#include "engine/object/game_object.h"
