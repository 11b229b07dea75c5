#include "crime_missions/register_crime_missions.h"

#include "crime_missions/captured_hostage_place.h"
#include "crime_missions/car_health.h"
#include "crime_missions/checkpoint_pursuit_mission.h"
#include "crime_missions/destination_pursuit_mission.h"
#include "crime_missions/car_accident.h"
#include "crime_missions/car_accident_mission.h"
#include "crime_missions/motion_camera.h"
#include "crime_missions/outlaw_pursuit_camera.h"
#include "crime_missions/outlaw_pursuit_ui.h"
#include "crime_missions/police_blinker.h"
#include "crime_missions/police_post.h"
#include "crime_missions/police_post_trigger.h"
#include "crime_missions/police_stroboscope.h"
#include "crime_missions/police_ui.h"
#include "crime_missions/policeman.h"
#include "crime_missions/pursuit_ai.h"
#include "crime_missions/pursuit_camera.h"
#include "crime_missions/pursuit_mission.h"
#include "crime_missions/pursuit_mission_randomizer.h"
#include "crime_missions/pursuit_mission_ui.h"
#include "crime_missions/release_hostage_mission.h"
#include "engine/reflect/type_registry.h"

void RegisterCrimeMissionTypes(engine::TypeRegistry& registry) {
  registry.Register<PoliceBlinker>("PoliceBlinker");
  registry.Register<PoliceStroboscope>("PoliceStroboscope");
  registry.Register<PolicePost>("PolicePost");
  registry.Register<PolicePostTrigger>("PolicePostTrigger");
  registry.Register<Policeman>("Policeman");
  registry.Register<PoliceUI>("PoliceUI");
  registry.Register<PursuitMission>("PursuitMission");
  registry.Register<PursuitMissionRandomizer>("PursuitMissionRandomizer");
  registry.Register<PursuitMissionUI>("PursuitMissionUI");
  registry.Register<PursuitAI>("PursuitAI");
  registry.Register<PursuitCamera>("PursuitCamera");
  registry.Register<MotionCamera>("MotionCamera");
  registry.Register<CarAccident>("CarAccident");
  registry.Register<CarAccidentMission>("CarAccidentMission");
  registry.Register<CapturedHostagePlace>("CapturedHostagePlace");
  registry.Register<ReleaseHostageMission>("ReleaseHostageMission");
  registry.Register<CarHealth>("CarHealth");
  registry.Register<OutlawPursuitUI>("OutlawPursuitUI");
  registry.Register<OutlawPursuitCamera>("OutlawPursuitCamera");
  registry.Register<DestinationPursuitMission>("DestinationPursuitMission");
  registry.Register<CheckpointPursuitMission>("CheckpointPursuitMission");
}
