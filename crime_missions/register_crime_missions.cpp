#include "crime_missions/register_crime_missions.h"

#include "crime_missions/police_blinker.h"
#include "engine/reflect/type_registry.h"

void RegisterCrimeMissionTypes(engine::TypeRegistry& registry) {
  registry.Register<PoliceBlinker>("PoliceBlinker");
}
