#pragma once
// The world pickups' signal as driving/ hears it. The pickups live above (city/) and raise this
// when the player picks one up, with the picked-up item's component; the in-car display refreshes
// its reserve canisters on it.
#include "engine/runtime/world_event.h"

namespace engine {
class Component;
}

class WorldPickupEvents {
 public:
  /// Raised when the player picks up a world pickup.
  static inline engine::WorldEvent<engine::Component*> onWorldItemPickedUp;
};
