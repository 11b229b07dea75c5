#pragma once
// A world's random streams (gameplay and cosmetic), seeded from the world's seed. The Random
// facade in engine/math reaches them through a hook that this system installs, because math
// sits below the runtime and cannot name a world.
#include "engine/math/random.h"
#include "engine/runtime/world_system.h"

namespace engine {

class RandomSystem : public WorldSystem {
 public:
  /// Seeds both streams from world.settings().seed; the world creates it when it is built.
  explicit RandomSystem(World& world);
  bool TakesHooks() const override { return false; }

  /// The gameplay and cosmetic streams the Random facade draws from while this world is current.
  Random::Streams& Streams() { return streams_; }

 private:
  Random::Streams streams_;
};

}  // namespace engine
