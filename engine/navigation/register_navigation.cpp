#include "engine/navigation/register_navigation.h"

#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_obstacle.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/navigation/navigation_settings.h"
#include "engine/reflect/type_registry.h"

namespace engine {

void RegisterNavigationTypes(TypeRegistry& registry) {
  registry.Register<NavMeshAgent>("NavMeshAgent");
  registry.Register<NavMeshObstacle>("NavMeshObstacle");
  registry.Register<NavMeshSurface>("NavMeshSurface");
  registry.Register<NavigationSettings>("NavigationSettings");
}

}  // namespace engine
