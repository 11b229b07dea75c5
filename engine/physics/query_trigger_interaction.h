#pragma once
// Whether a query reports trigger colliders: as Physics::queriesHitTriggers says, never, or always.
namespace engine {

enum class QueryTriggerInteraction { UseGlobal = 0, Ignore = 1, Collide = 2 };

}  // namespace engine
