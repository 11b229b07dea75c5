#pragma once
// Class-wide state that belongs to a world rather than the process: a cache, a shared reference,
// a lookup table. engine::WorldLocal<T>() is the current world's T, made on first use and freed
// with the world, so two worlds in one process each keep their own.
#include "engine/runtime/world.h"

namespace engine {

/// Holds one T for one world. T is default-constructible; give each use its own T.
template <class T>
class WorldLocalSystem : public WorldSystem {
 public:
  explicit WorldLocalSystem(World&) {}
  bool TakesHooks() const override { return false; }
  /// The world's one T.
  T value;
};

/// The current world's T.
template <class T>
T& WorldLocal() {
  return World::Current().GetSystem<WorldLocalSystem<T>>().value;
}

/// The given world's T.
template <class T>
T& WorldLocal(World& world) {
  return world.GetSystem<WorldLocalSystem<T>>().value;
}

}  // namespace engine
