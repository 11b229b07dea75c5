#include "crime_missions/register_crime_missions.h"

#include "engine/reflect/type_registry.h"

void RegisterCrimeMissionTypes(engine::TypeRegistry& registry) {
  (void)registry;
}
