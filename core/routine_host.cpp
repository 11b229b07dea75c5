/*
 * Keeps one current routine host per world, made at first use and kept across scene loads.
 */
#include "core/routine_host.h"

#include "engine/object/ref.h"
#include "engine/runtime/world.h"
#include "engine/runtime/world_local.h"

namespace {
// The host of a world.
struct CurrentHost {
  engine::Ref<RoutineHost> host;
};
}  // namespace

RoutineHost& RoutineHost::Instance() {
  engine::Ref<RoutineHost>& host = engine::WorldLocal<CurrentHost>().host;
  // A host that is gone, inactive or disabled is replaced by a new one, not switched on again.
  if (!host || !host->IsActiveAndEnabled()) {
    engine::GameObject* go = engine::GameObject::Create("RoutineHost");
    engine::DontDestroyOnLoad(*go);
    host.Reset(&go->AddComponent<RoutineHost>());
  }
  return *host;
}
