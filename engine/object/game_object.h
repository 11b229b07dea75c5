#pragma once
// A named object in a scene: a transform, components, a tag, a layer and an active flag.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/object/component.h"
#include "engine/object/message.h"
#include "engine/object/object.h"

namespace engine {

class Transform;
class World;
struct SceneData;

class GameObject final : public Object {
 public:
  /// Creates an active object with a transform at the origin, in the current world's active scene.
  static GameObject* Create(std::string name = "New Game Object");
  ~GameObject() override;

  Transform& transform() const { return *transform_; }
  GameObject& gameObject() { return *this; }
  World& world() const { return *world_; }
  /// The scene this object belongs to (that of its root).
  SceneData* scene() const;

  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag);
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int Layer() const { return layer_; }
  void SetLayer(int layer);

  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  /// Runs the enable and disable callbacks of the affected objects inside the call.
  void SetActive(bool active);

  /// Adds a component; on an active object its Awake and OnEnable run inside the call.
  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    if constexpr (requires { owned->template NoteCallbacks<T>(); }) owned->template NoteCallbacks<T>();
    T& ref = *owned;
    AttachComponent(std::move(owned));
    return ref;
  }
  /// Adds an already constructed component (scene loading, registry creation).
  Component& AttachComponent(std::unique_ptr<Component> component);

  template <class T> T* GetComponent() const;
  template <class T> std::vector<T*> GetComponents() const;
  template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T> T* GetComponentInParent(bool includeInactive = false) const;
  template <class T> std::vector<T*> GetComponentsInParent(bool includeInactive = false) const;
  template <class T> bool TryGetComponent(T*& out) const { return (out = GetComponent<T>()) != nullptr; }
  /// Every live component, transform first.
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
  /// The ContactCallback bits that some behaviour ever attached here handles (removing one
  /// keeps its bits: a contact then finds no handler, as before).
  unsigned ContactCallbacks() const { return contactCallbacks_; }

  /// Calls the named handler on every component of this object that has one (see TypeRegistry);
  /// the lifecycle names ("Update", "LateUpdate", "FixedUpdate", "OnGUI") reach those callbacks.
  /// Returns whether any component handled it. With requireReceiver, no receiver logs an error.
  bool SendMessage(std::string_view handler, const MessageArg& arg = {}, bool requireReceiver = false);
  /// The same on this object and every object below it.
  bool BroadcastMessage(std::string_view handler, const MessageArg& arg = {}, bool requireReceiver = false);
  /// The same on this object and every object above it.
  bool SendMessageUpwards(std::string_view handler, const MessageArg& arg = {}, bool requireReceiver = false);

  /// The first active object with that name, or with that path ("Canvas/Shop/Coins").
  static GameObject* Find(std::string_view nameOrPath);
  static GameObject* FindWithTag(std::string_view tag);
  static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

 private:
  friend class World;
  friend class Transform;
  friend struct TagSlot;
  friend struct SiblingSlot;
  GameObject(World& world, std::string name);
  void ForEachComponentOf(const GameObject& root, bool includeInactive, auto&& fn) const;

  World* world_;
  SceneData* scene_ = nullptr;  // meaningful on roots
  Transform* transform_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  unsigned contactCallbacks_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;  // set by the world when the object enters it
  bool beingDestroyed_ = false;     // its tree's OnDestroy runs: its shape stays as collected
  std::size_t objectIndex_ = 0;     // place in the world's object table
  std::size_t tagIndex_ = 0;        // place in the world's list of its tag
  std::size_t rootIndex_ = 0;       // place among its scene's roots, while a root
};

inline Transform& Component::transform() const { return gameObject().transform(); }

}  // namespace engine

#include "engine/object/transform.h"
