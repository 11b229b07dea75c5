#pragma once
// A coin target: taken by a weapon hit, never by driving into it (its collider is solid, so the
// weapons' ray tests find it and the trigger path never does).
#include <cstdint>

#include "city/world_pickup_item.h"
#include "core/hittable.h"

class ShootingTargetItem final : public WorldPickupItem, public Hittable {
 public:
  std::int32_t reward = 500;

  void Hit(engine::Component* weapon, engine::GameObject* hitter) override;

  void Describe(engine::Fields& f) override;
  void OnEnable() override;

 protected:
  void OnPickup() override;
};
