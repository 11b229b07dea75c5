#include "city/world_pickup_static.h"

#include <algorithm>

#include "core/game_data.h"
#include "core/game_timer.h"
#include "engine/assets/prefab.h"
#include "engine/math/random.h"
#include "engine/reflect/fields.h"

namespace {
constexpr double TICKS_PER_SECOND = 10000000.0;
}  // namespace

void WorldPickupStatic::Describe(engine::Fields& f) {
  f("id", id);
  f("updateMinutes", updateMinutes);
  f("prefab", prefab);
  WorldPickupSpawner::Describe(f);
}

void WorldPickupStatic::Awake() {
  WorldPickupSpawner::Awake();
  lastPickedUp_ = GameData::GetLong(Key(), 0);
}

float WorldPickupStatic::RemainingTime() const {
  std::int64_t elapsed = GameTimer::Now() - lastPickedUp_;
  return static_cast<float>(updateMinutes * 60.0 - static_cast<double>(elapsed) / TICKS_PER_SECOND);
}

// An item that is not due yet is scheduled too, so that enabling within the respawn time does
// not leave the spawner empty until the next enabling.
void WorldPickupStatic::OnEnable() {
  if (!spawned_) StartRoutine(SpawnNewItem(std::max(RemainingTime(), 0.0f)));
}

engine::Routine WorldPickupStatic::SpawnNewItem(float delay) {
  co_await engine::Wait::Seconds(delay);
  if (spawned_) co_return;  // another wait placed it first
  std::vector<engine::Transform*> spawnPoints = SpawnPoints();
  if (spawnPoints.empty() || !prefab) {
    LogNoFreePoint();
    co_return;
  }
  engine::Transform* point = spawnPoints[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(spawnPoints.size())))];
  if (CreateItem(prefab, *point)) spawned_ = true;
}

// The item is gone at once, so that a spawner disabled while its tutorial is open still brings
// the next one when it is enabled again.
void WorldPickupStatic::ItemTaken() {
  lastPickedUp_ = GameTimer::Now();
  GameData::SetLong(Key(), lastPickedUp_);
  spawned_ = false;
}

void WorldPickupStatic::OnItemPickedUp() {
  WorldPickupSpawner::OnItemPickedUp();
  spawned_ = false;
  StartRoutine(SpawnNewItem(std::max(RemainingTime(), 0.0f)));
}
