#pragma once
// Where an online car appears: the first of the scene's spawn points whose box nothing of the
// blocking layers overlaps, else the first point. The room holds as many players as there are
// points.
#include <vector>

#include "core/collider_trigger.h"
#include "engine/object/layer_mask.h"
#include "engine/object/ref.h"

class ITransformPoints;

namespace TZ::Online {

/// Where the stay puts the player's car.
class ISpawnPositionManager {
 public:
  virtual ~ISpawnPositionManager() = default;
  virtual engine::Transform* GetPlayerCarSpawn() = 0;
  virtual int SpawnAmount() const = 0;
};

/// A spawn point's box; blocked while something of `mask` overlaps it.
class NetworkTrigger final : public TZ::Global::ColliderTrigger {
 public:
  engine::LayerMask mask;
  /// Nothing of the mask's layers overlaps the point's box (centre and half size of its box
  /// collider, the point's rotation).
  bool ForceCheck() const;
  void Describe(engine::Fields& f) override;
};

class OnlineFreeRideSpawner final : public ISpawnPositionManager {
 public:
  ITransformPoints* spawn = nullptr;
  std::vector<engine::Ref<NetworkTrigger>> triggers;

  /// Gives every point a box collider and a trigger blocked by `spawnCollision`.
  OnlineFreeRideSpawner(ITransformPoints* spawn, engine::LayerMask spawnCollision);
  engine::Transform* GetPlayerCarSpawn() override;
  int SpawnAmount() const override;
};

}  // namespace TZ::Online
