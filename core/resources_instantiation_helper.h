#pragma once
// Loads a template by resource name and makes its instance (through the pool by default) in a
// routine the caller runs and waits for; gameObject holds the instance once the routine ends.
// The helper must outlive the routine.
#include <functional>
#include <string>

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/object/ref.h"
#include "engine/runtime/routine.h"

namespace engine {
class GameObject;
class Prefab;
class Transform;
}  // namespace engine

class ResourcesInstantiationHelper {
 public:
  using InstantiateFunc = std::function<engine::GameObject*(const engine::Prefab&, const engine::Vector3&,
                                                            const engine::Quaternion&, engine::Transform*)>;

  explicit ResourcesInstantiationHelper(std::string resourceName) : resourceName_(std::move(resourceName)) {}

  /// Loads, waits for the load, then makes the instance with PrefabPool::InstantiatePooledObj.
  engine::Routine LoadAndInstantiatePrefabAsync(engine::Transform* root, engine::Vector3 position,
                                                engine::Quaternion rotation);
  /// The same with a creation function of the caller's.
  engine::Routine LoadAndInstantiatePrefabAsync(engine::Transform* root, engine::Vector3 position,
                                                engine::Quaternion rotation, InstantiateFunc instantiateFunc);

  const std::string& ResourceName() const { return resourceName_; }
  /// The instance made; empty until the routine has finished (and when the resource is missing).
  engine::Ref<engine::GameObject> gameObject;

 private:
  std::string resourceName_;
};
