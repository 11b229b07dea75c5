#include "driving/register_driving.h"

#include "driving/airbrake.h"
#include "driving/car_data.h"
#include "driving/car_behaviour.h"
#include "driving/car_part.h"
#include "driving/interactive_car_part.h"
#include "driving/interactive_object.h"
#include "driving/interactive_transform.h"
#include "driving/vexa_enter_exit_car.h"
#include "driving/vexa_ai_brake_zone.h"
#include "driving/vexa_ai_brake_zones_container.h"
#include "driving/vexa_ai_car_controller_v2.h"
#include "driving/vexa_ai_waypoints_container.h"
#include "driving/electric_engine_sound.h"
#include "driving/petrol_engine_sound.h"
#include "driving/vexa_car_controller_v3.h"
#include "driving/vexa_chassis.h"
#include "driving/vexa_ground_materials.h"
#include "driving/vexa_light.h"
#include "driving/vexa_light_emission.h"
#include "driving/vexa_light_emission_max.h"
#include "driving/vexa_light_generic.h"
#include "driving/vexa_settings.h"
#include "driving/vexa_skidmarks.h"
#include "driving/vexa_wheel_collider.h"
#include "engine/audio/audio_source.h"
#include "engine/reflect/type_registry.h"

void RegisterDrivingTypes(engine::TypeRegistry& r) {
  r.Register<Vexa_Settings>("Vexa_Settings");
  r.Register<CarData>("CarData");
  r.Register<Vexa_GroundMaterials>("Vexa_GroundMaterials");
  r.Register<Vexa_Skidmarks>("Vexa_Skidmarks");
  r.Register<Vexa_CarControllerV3>("Vexa_CarControllerV3");
  r.Register<Vexa_WheelCollider>("Vexa_WheelCollider");
  r.Register<PetrolEngineSound>("PetrolEngineSound");
  r.Register<Vexa_AICarControllerV2>("Vexa_AICarControllerV2");
  r.Register<Vexa_AIWaypointsContainer>("Vexa_AIWaypointsContainer");
  r.Register<Vexa_AIBrakeZonesContainer>("Vexa_AIBrakeZonesContainer");
  r.Register<Vexa_AIBrakeZone>("Vexa_AIBrakeZone");
  r.Register<Airbrake>("Airbrake");
  r.Register<Vexa_Chassis>("Vexa_Chassis");
  r.Register<Vexa_LightGeneric>("Vexa_LightGeneric");
  r.Register<Vexa_Light>("Vexa_Light");
  r.Register<Vexa_LightEmission>("Vexa_LightEmission");
  r.Register<Vexa_LightEmissionMax>("Vexa_LightEmissionMax");
  r.Register<ElectricEngineSound>("ElectricEngineSound");
  r.Register<InteractiveObject>("InteractiveObject");
  r.Register<InteractiveCarPart>("InteractiveCarPart");
  r.Register<InteractiveTransform>("InteractiveTransform");
  r.Register<Vexa_EnterExitCar>("Vexa_EnterExitCar");
  r.Register<CarPart>("CarPart");
  r.Register<CarBehaviour>("CarBehaviour");
  RegisterDrivingThumbTypes(r);
}
