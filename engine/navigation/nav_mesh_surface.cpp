/*
 * Enabling a surface just fetches the navigation system from the world and drops the result.
 */
#include "engine/navigation/nav_mesh_surface.h"

#include "engine/navigation/nav_mesh_system.h"
#include "engine/object/game_object.h"
#include "engine/runtime/world.h"

namespace engine {

void NavMeshSurface::OnEnable() { gameObject().world().GetSystem<NavMeshSystem>(); }

}  // namespace engine
