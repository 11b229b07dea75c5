#include "core/routine_host.h"

#include "engine/object/ref.h"
#include "engine/runtime/world.h"

RoutineHost& RoutineHost::Instance() {
  static engine::Ref<RoutineHost> host;
  static engine::World* world = nullptr;
  engine::World& current = engine::World::Current();
  if (!host || world != &current || !host->IsActiveAndEnabled()) {
    engine::GameObject* go = engine::GameObject::Create("RoutineHost");
    engine::DontDestroyOnLoad(*go);
    host.Reset(&go->AddComponent<RoutineHost>());
    world = &current;
  }
  return *host;
}
