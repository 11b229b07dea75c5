#include "core/resources_instantiation_helper.h"

#include <functional>
#include <set>
#include <string>

#include "core/prefab_pool.h"
#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"
#include "engine/log/debug.h"
#include "engine/runtime/world_local.h"

namespace {
// Names already reported missing in this world: callers that retry every cycle (city life)
// give one line per name, not one per try.
struct MissingResources {
  std::set<std::string, std::less<>> names;
};
}  // namespace

engine::Routine ResourcesInstantiationHelper::LoadAndInstantiatePrefabAsync(engine::Transform* root,
                                                                            engine::Vector3 position,
                                                                            engine::Quaternion rotation) {
  return LoadAndInstantiatePrefabAsync(
      root, position, rotation,
      [](const engine::Prefab& prefab, const engine::Vector3& p, const engine::Quaternion& r, engine::Transform* parent) {
        return PrefabPool::InstantiatePooledObj(&prefab, p, r, parent);
      });
}

engine::Routine ResourcesInstantiationHelper::LoadAndInstantiatePrefabAsync(engine::Transform* root,
                                                                            engine::Vector3 position,
                                                                            engine::Quaternion rotation,
                                                                            InstantiateFunc instantiateFunc) {
  engine::Ref<engine::Transform> parent(root);
  // Resources load synchronously here; the frame of waiting keeps the caller's order of events
  // the same as with a streamed load.
  co_await engine::Wait::NextFrame();
  const engine::Prefab* prefab = engine::Resources::Load<engine::Prefab>(resourceName_);
  if (!prefab) {
    if (engine::WorldLocal<MissingResources>().names.insert(resourceName_).second)
      engine::Debug::LogError("Cannot load resource {0}", resourceName_);
    co_return;
  }
  if (root && !parent) co_return;  // the parent went while loading
  gameObject.Reset(instantiateFunc ? instantiateFunc(*prefab, position, rotation, parent.Get()) : nullptr);
}
