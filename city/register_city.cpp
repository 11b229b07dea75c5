#include "city/register_city.h"

#include "city/city_life_point.h"
#include "city/city_life_settings.h"
#include "city/crosswalk_controller.h"
#include "city/crosswalk_line.h"
#include "city/interactive_map.h"
#include "city/map_projectable.h"
#include "city/traffic_light.h"
#include "city/traffic_point.h"
#include "city/traffic_road_generator.h"
#include "city/weapon_manager.h"
#include "engine/reflect/type_registry.h"

void RegisterCityTypes(engine::TypeRegistry& registry) {
  registry.Register<InteractiveMap>("InteractiveMap");
  registry.Register<MapProjectable>("MapProjectable");
  registry.Register<WeaponManager>("WeaponManager");
  registry.Register<CityLifeSettings>("CityLifeSettings");
  registry.Register<CityLifePoint>("CityLifePoint");
  registry.Register<TrafficPoint>("TrafficPoint");
  registry.Register<TrafficRoadGenerator>("TrafficRoadGenerator");
  registry.Register<CrosswalkController>("CrosswalkController");
  registry.Register<CrosswalkLine>("CrosswalkLine");
  registry.Register<TrafficLight>("TrafficLight");
}
