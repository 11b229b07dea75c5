/*
 * Gives each world one reachable mission manager and switches its listed scene objects as missions
 * start and finish. Awake stores the manager in the world's own storage, where Instance finds it.
 * The start and finish handlers let the base act first and then call SetObjectsEnabled.
 */
#include "missions/mission_manager.h"

#include "engine/object/game_object.h"
#include "engine/runtime/world_local.h"
#include "missions/mission_object.h"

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

void MissionManager::Describe(engine::Fields& f) {
  BaseMissionManager::Describe(f);
  f("objects", objects);
}

void MissionManager::Awake() { engine::WorldLocal<CurrentManager>(gameObject().world()).manager.Reset(this); }

void MissionManager::OnEnable() { BaseMissionManager::OnEnable(); }

void MissionManager::OnDisable() {
  BaseMissionManager::OnDisable();
  // With no mission given the masks are not consulted, so nothing stays switched off by a run the
  // manager no longer follows.
  SetObjectsEnabled(true, nullptr);
}

void MissionManager::OnMissionStarted(Mission* mission) {
  BaseMissionManager::OnMissionStarted(mission);
  SetObjectsEnabled(false, mission);
}

void MissionManager::OnMissionFinished(Mission* mission, MissionResult result) {
  BaseMissionManager::OnMissionFinished(mission, result);
  SetObjectsEnabled(true, mission);
}

void MissionManager::SetObjectsEnabled(bool enabled, Mission* mission) {
  for (auto& object : objects) {
    if (!object) continue;
    bool active = true;
    if (mission) {
      // Type 1 gives bit 2: a mask of 2 holds it (2|2 is 2), a mask of 1 does not (1|2 is 3). The
      // & 31 keeps the shift within an int.
      const int bit = 1 << (static_cast<int>(mission->type) & 31);
      if ((object->missionMask | bit) == object->missionMask) active = enabled;
    }
    object->gameObject().SetActive(active);
  }
}

void MissionManager::SetObjectsEnabledOnline(bool isOnline) {
  for (auto& mission : missions) {
    if (!mission) continue;
    if (isOnline)
      mission->HideMission();
    else
      mission->ShowMission();
  }
  for (auto& object : objects)
    if (object) object->gameObject().SetActive(!isOnline || object->supportOnline);
}
