#include "crime_missions/register_crime_missions.h"

#include "crime_missions/police_blinker.h"
#include "crime_missions/police_post.h"
#include "crime_missions/police_post_trigger.h"
#include "crime_missions/police_stroboscope.h"
#include "crime_missions/police_ui.h"
#include "crime_missions/policeman.h"
#include "engine/reflect/type_registry.h"

void RegisterCrimeMissionTypes(engine::TypeRegistry& registry) {
  registry.Register<PoliceBlinker>("PoliceBlinker");
  registry.Register<PoliceStroboscope>("PoliceStroboscope");
  registry.Register<PolicePost>("PolicePost");
  registry.Register<PolicePostTrigger>("PolicePostTrigger");
  registry.Register<Policeman>("Policeman");
  registry.Register<PoliceUI>("PoliceUI");
}
