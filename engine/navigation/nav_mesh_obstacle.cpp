/*
 * Ties an obstacle to the world's navigation system: enabling registers it, disabling or
 * destroying it takes it out again.
 */
#include "engine/navigation/nav_mesh_obstacle.h"

#include "engine/navigation/nav_mesh_system.h"
#include "engine/reflect/fields.h"
#include "engine/runtime/world.h"

namespace engine {

NavMeshObstacle::~NavMeshObstacle() {
  // The system lists obstacles by raw pointer. system_ is null after OnDisable or once the system
  // is gone, which skips a second removal.
  if (system_) system_->RemoveObstacle(*this);
}

void NavMeshObstacle::Describe(Fields& f) {
  Behaviour::Describe(f);
  f("shape", shape);
  f("center", center);
  f("size", size);
  f("radius", radius);
  f("height", height);
  f("carving", carving);
  f("carvingMoveThreshold", carvingMoveThreshold);
  f("carvingTimeToStationary", carvingTimeToStationary);
  f("carveOnlyStationary", carveOnlyStationary);
}

void NavMeshObstacle::OnEnable() { gameObject().world().GetSystem<NavMeshSystem>().AddObstacle(*this); }

void NavMeshObstacle::OnDisable() {
  if (system_) system_->RemoveObstacle(*this);
}

}  // namespace engine
