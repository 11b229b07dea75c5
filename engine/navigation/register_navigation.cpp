/*
 * Binds each navigation type to the name the registry knows it by. The names are plain strings, so
 * renaming a class leaves its registered name as it was. The tests call this before each case on
 * the one global registry.
 */
#include "engine/navigation/register_navigation.h"

#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_modifier.h"
#include "engine/navigation/nav_mesh_obstacle.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/navigation/navigation_settings.h"
#include "engine/navigation/off_mesh_link.h"
#include "engine/reflect/type_registry.h"

namespace engine {

void RegisterNavigationTypes(TypeRegistry& registry) {
  registry.Register<NavMeshAgent>("NavMeshAgent");
  registry.Register<NavMeshObstacle>("NavMeshObstacle");
  registry.Register<NavMeshSurface>("NavMeshSurface");
  registry.Register<NavMeshModifier>("NavMeshModifier");
  registry.Register<OffMeshLink>("OffMeshLink");
  registry.Register<NavigationSettings>("NavigationSettings");
}

}  // namespace engine
