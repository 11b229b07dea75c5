/*
 * Tops up random pick-ups on unoccupied spawn points. Each enabling starts a routine that runs
 * Refill at once and then after every period. Refill compares count with the active items kept by
 * the base class and hands each new one to CreateItem.
 */
#include "city/world_pickup.h"

#include <algorithm>

#include "city/world_pickup_item.h"
#include "engine/assets/prefab.h"
#include "engine/math/random.h"
#include "engine/reflect/fields.h"

void WorldPickup::Describe(engine::Fields& f) {
  f("prefabs", prefabs);
  f("count", count);
  f("updateTimeMinutes", updateTimeMinutes);
  WorldPickupSpawner::Describe(f);
}

void WorldPickup::OnEnable() { StartRoutine(UpdatePickupItems()); }

engine::Routine WorldPickup::UpdatePickupItems() {
  for (;;) {
    Refill();
    co_await engine::Wait::Seconds(updateTimeMinutes * 60);
  }
}

void WorldPickup::Refill() {
  int missing = count - ActiveItems();
  if (missing <= 0 || prefabs.empty()) return;
  std::vector<engine::Transform*> free;
  for (engine::Transform* point : SpawnPoints()) {
    bool taken = std::any_of(activeItems.begin(), activeItems.end(),
                             [point](const ActiveItem& entry) { return entry.point.Get() == point; });
    if (!taken) free.push_back(point);
  }
  // More items than free points: the free ones are filled, the rest waits for the next pass.
  if (static_cast<int>(free.size()) < missing) LogNoFreePoint();
  // With count 5, three active items and one free point, two are missing: one is created and the
  // other waits.
  for (; missing > 0 && !free.empty(); --missing) {
    auto at = free.begin() + engine::Random::Range(0, static_cast<int>(free.size()));
    engine::Transform* point = *at;
    // The point was copied out first because erasing invalidates the iterator.
    free.erase(at);
    engine::Prefab* prefab = prefabs[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(prefabs.size())))];
    CreateItem(prefab, *point);
  }
}
