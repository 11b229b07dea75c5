#include "missions/register_missions.h"

#include "engine/reflect/type_registry.h"
#include "missions/count_down_camera.h"

void RegisterMissionTypes(engine::TypeRegistry& registry) {
  registry.Register<CountDownCamera>("CountDownCamera");
}
