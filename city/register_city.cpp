#include "city/register_city.h"

#include "city/map_projectable.h"
#include "engine/reflect/type_registry.h"

void RegisterCityTypes(engine::TypeRegistry& registry) {
  registry.Register<MapProjectable>("MapProjectable");
}
