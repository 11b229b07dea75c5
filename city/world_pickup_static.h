#pragma once
// Keeps one item on one of its spawn points and brings it back updateMinutes after it was
// taken, also across restarts (the time of the last pick-up is stored under "<id>_picked_up").
#include <cstdint>
#include <string>

#include "city/world_pickup_spawner.h"
#include "engine/runtime/routine.h"

namespace engine {
class Prefab;
}

class WorldPickupStatic final : public WorldPickupSpawner {
 public:
  /// Identity in the saved game.
  std::string id;
  /// Respawn time, minutes.
  float updateMinutes = 60;
  engine::Prefab* prefab = nullptr;

  /// The time of the last pick-up, in GameTimer ticks (0: never).
  std::int64_t LastPickedUp() const { return lastPickedUp_; }
  /// An item is in the world.
  bool Spawned() const { return spawned_; }
  /// Seconds until the next item is due (negative once it is).
  float RemainingTime() const;

  void Describe(engine::Fields& f) override;
  void Awake() override;
  void OnEnable() override;

 protected:
  void ItemTaken() override;
  void OnItemPickedUp() override;

 private:
  std::string Key() const { return id + "_picked_up"; }
  engine::Routine SpawnNewItem(float delay);

  std::int64_t lastPickedUp_ = 0;
  bool spawned_ = false;
};
