#pragma once
// A coin: adds money coins, with the coin sound.
#include <cstdint>

#include "city/world_pickup_item.h"

class MoneyPickup final : public WorldPickupItem {
 public:
  std::int32_t money = 500;

  void Describe(engine::Fields& f) override;

 protected:
  void OnPickup() override;
};
