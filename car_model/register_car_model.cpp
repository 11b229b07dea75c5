#include "car_model/register_car_model.h"

#include "car_model/body_kit_entity.h"
#include "car_model/car_material_settings.h"
#include "car_model/car_settings.h"
#include "car_model/car_state_holder.h"
#include "car_model/tuning_config.h"
#include "car_model/wheels_config.h"
#include "engine/reflect/type_registry.h"

void RegisterCarModelTypes(engine::TypeRegistry& r) {
  r.Register<CarSettings>("CarSettings");
  r.Register<TuningConfig>("TuningConfig");
  r.Register<WheelsConfig>("WheelsConfig");
  r.Register<BodyKitEntity>("BodyKitEntity");
  r.Register<CarMaterialSettings>("CarMaterialSettings");
  r.Register<CarStateHolder>("CarStateHolder");
}
