#pragma once
// The object pool: hands out copies of a template (a prefab asset or a live object) and takes
// them back for reuse. A returned instance waits inactive under the pool's object and is
// destroyed when its cache time, in real seconds, runs out unused.
//
// Only an instance given back through Destroy is idle: a user that merely hides its instance
// keeps it, and a second return of an idle instance changes nothing (one expiry record per
// idle instance, so a later hand-out never leaves a stale record that would destroy it in use).
#include <map>
#include <vector>

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class PrefabPool final : public engine::Behaviour {
 public:
  /// One instance made from a template; idle while it waits in the pool.
  struct PooledObject {
    engine::Ref<engine::GameObject> obj;
    bool idle = false;
  };
  /// The scheduled destruction of an idle instance.
  struct ToDelete {
    engine::Ref<engine::GameObject> obj;
    /// Real seconds since start at which the instance goes if still unused.
    double deleteTime = 0;
  };
  /// A template is a Prefab asset or a live GameObject; entries are keyed by its instance id.
  using Template = const engine::Object*;

  /// The current world's pool in use (null when there is none).
  static PrefabPool* Instance();
  /// A new top-level object "PrefabPool" with a pool, made Instance.
  static PrefabPool* Create();

  /// An idle instance of the template or a new copy, at the world pose, child of root (null:
  /// top level), active. Null (logged) for a null template.
  static engine::GameObject* InstantiatePooledObj(Template prefab, const engine::Vector3& position,
                                                  const engine::Quaternion& rotation, engine::Transform* root);
  static engine::GameObject* InstantiatePooledObj(Template prefab);
  /// Takes an instance back; it is destroyed cacheTime real seconds later unless handed out
  /// again. An instance the pool did not make is destroyed at once.
  static void Destroy(Template prefab, engine::GameObject* instance, float cacheTime);
  /// The same when the caller does not know the template.
  static void Destroy(engine::GameObject* instance, float cacheTime);
  /// The first idle instance of the template, or null.
  static engine::GameObject* GetObject(Template prefab);

  /// The current pool's instances by template id (empty without a pool).
  static const std::map<int, std::vector<PooledObject>>& Entries();
  /// Every pending expiry of the current world, in order of return; shared by its pools and
  /// kept across scenes.
  static const std::vector<ToDelete>& ExpiryRecords();

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  static PrefabPool& Live();
  PooledObject* Find(int templateId, const engine::GameObject& instance);
  void Return(PooledObject& pooled, float cacheTime);

  std::map<int, std::vector<PooledObject>> entries;
};
