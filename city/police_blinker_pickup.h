#pragma once
// A pickup with no reward of its own: what taking it means is up to its listeners.
#include "city/world_pickup_item.h"

class PoliceBlinkerPickup final : public WorldPickupItem {
 protected:
  void OnPickup() override {}
};
