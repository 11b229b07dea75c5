#include "missions/mission_manager.h"

#include "engine/runtime/world_local.h"

namespace {
// The manager of a world.
struct CurrentManager {
  engine::Ref<MissionManager> manager;
};
}  // namespace

MissionManager* MissionManager::Instance() {
  if (!engine::World::TryCurrent()) return nullptr;
  return engine::WorldLocal<CurrentManager>().manager.Get();
}

void MissionManager::Awake() { engine::WorldLocal<CurrentManager>(gameObject().world()).manager.Reset(this); }

void MissionManager::SetObjectsEnabledOnline(bool isOnline) {
  for (auto& mission : missions) {
    if (!mission) continue;
    if (isOnline)
      mission->HideMission();
    else
      mission->ShowMission();
  }
}
