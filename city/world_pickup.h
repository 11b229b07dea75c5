#pragma once
// Keeps `count` random items on random free spawn points and refills the taken ones every
// updateTimeMinutes (each enabling refills at once). Nothing of it is stored.
#include <vector>

#include "city/world_pickup_spawner.h"
#include "engine/runtime/routine.h"

namespace engine {
class Prefab;
}

class WorldPickup final : public WorldPickupSpawner {
 public:
  /// Item templates, drawn uniformly.
  std::vector<engine::Prefab*> prefabs;
  /// Number of items kept in the world.
  int count = 1;
  /// Refill period, minutes of game time.
  float updateTimeMinutes = 60;

  /// Number of items in the world.
  int ActiveItems() const { return static_cast<int>(activeItems.size()); }

  void Describe(engine::Fields& f) override;
  void OnEnable() override;

 protected:
  void ItemTaken() override {}

 private:
  engine::Routine UpdatePickupItems();
  /// One refill pass: fills what is missing on free points only.
  void Refill();
};
