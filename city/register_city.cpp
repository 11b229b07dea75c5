#include "city/register_city.h"

#include "engine/reflect/type_registry.h"

void RegisterCityTypes(engine::TypeRegistry& registry) {
  (void)registry;
}
