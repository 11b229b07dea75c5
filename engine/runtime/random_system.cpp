/*
 * Seeds a world's streams and installs a hook that looks up the current world each time it is
 * called.
 */
#include "engine/runtime/random_system.h"

#include "engine/runtime/world.h"

namespace engine {
namespace {

Random::Streams* CurrentWorldStreams() {
  World* world = World::TryCurrent();
  // Null when no world is current.
  return world ? &world->GetSystem<RandomSystem>().Streams() : nullptr;
}

}  // namespace

RandomSystem::RandomSystem(World& world) {
  streams_.InitState(world.settings().seed);
  Random::SetStreamsHook(&CurrentWorldStreams);
}

}  // namespace engine
