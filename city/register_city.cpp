#include "city/register_city.h"

#include "city/interactive_map.h"
#include "city/map_projectable.h"
#include "city/weapon_manager.h"
#include "engine/reflect/type_registry.h"

void RegisterCityTypes(engine::TypeRegistry& registry) {
  registry.Register<InteractiveMap>("InteractiveMap");
  registry.Register<MapProjectable>("MapProjectable");
  registry.Register<WeaponManager>("WeaponManager");
}
