/*
 * Enters the component types of the crime and police missions in a type registry, each under a
 * string equal to its class name. The missions stand beside the parts they work with, such as
 * their screens, cameras, places and triggers, because each of these is a component type of its
 * own. One call in the middle, Jewelry::InstallLookup, is no registration but runs along with
 * them. The function keeps no state of its own: what it produces lies in the registry passed in
 * and in whatever that call sets up.
 */
#include "crime_missions/register_crime_missions.h"

#include "crime_missions/alarm_flare.h"
#include "crime_missions/alarm_renderer.h"
#include "crime_missions/alarm_system.h"
#include "crime_missions/brokable_glass_group.h"
#include "crime_missions/captured_hostage_place.h"
#include "crime_missions/car_accident.h"
#include "crime_missions/car_accident_mission.h"
#include "crime_missions/car_health.h"
#include "crime_missions/car_transportation_mission.h"
#include "crime_missions/carjacking_mission.h"
#include "crime_missions/carsharing_mission.h"
#include "crime_missions/carsharing_mission_ui.h"
#include "crime_missions/carsharing_zone.h"
#include "crime_missions/checkpoint_pursuit_mission.h"
#include "crime_missions/destination_pursuit_mission.h"
#include "crime_missions/drug_deal_mission.h"
#include "crime_missions/forsaken_police_car_event.h"
#include "crime_missions/forsaken_police_car_event_zone.h"
#include "crime_missions/jewelry.h"
#include "crime_missions/jewelry_mission_ui.h"
#include "crime_missions/jewelry_store_robbery.h"
#include "crime_missions/motion_camera.h"
#include "crime_missions/object_transportation_mission.h"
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
#include "crime_missions/shooting_gallery_mission.h"
#include "crime_missions/shooting_gallery_mission_ui.h"
#include "crime_missions/shooting_target.h"
#include "crime_missions/static_wheel_collider.h"
#include "crime_missions/stealing_atm.h"
#include "crime_missions/stealing_wheels_mission.h"
#include "crime_missions/transportable_object.h"
#include "crime_missions/transportable_objects_group.h"
#include "crime_missions/victim_mission.h"

#include "engine/reflect/type_registry.h"

// The caller picks the registry; the pursuit tests pass the global one, after entering the general
// mission types in it.
void RegisterCrimeMissionTypes(engine::TypeRegistry& registry) {
  // Class and string are given separately: the compiler checks the class, but a misspelt string
  // would still compile. Renaming a class therefore means deciding about its string as well.
  registry.Register<PoliceBlinker>("PoliceBlinker");
  registry.Register<PoliceStroboscope>("PoliceStroboscope");
  registry.Register<PolicePost>("PolicePost");
  registry.Register<PolicePostTrigger>("PolicePostTrigger");
  registry.Register<Policeman>("Policeman");
  registry.Register<PoliceUI>("PoliceUI");
  // PoliceMission, the base of this mission, has no line here; the list holds the missions built
  // on it.
  registry.Register<PursuitMission>("PursuitMission");
  // A component of its own that refers to a PursuitMission, so it needs its own entry although it
  // only serves that mission.
  registry.Register<PursuitMissionRandomizer>("PursuitMissionRandomizer");
  registry.Register<PursuitMissionUI>("PursuitMissionUI");
  registry.Register<PursuitAI>("PursuitAI");
  registry.Register<PursuitCamera>("PursuitCamera");
  registry.Register<MotionCamera>("MotionCamera");
  registry.Register<CarAccident>("CarAccident");
  registry.Register<CarAccidentMission>("CarAccidentMission");
  // ReleaseHostageMission finds these places by type among its children, so the mission and its
  // places are separate entries.
  registry.Register<CapturedHostagePlace>("CapturedHostagePlace");
  registry.Register<ReleaseHostageMission>("ReleaseHostageMission");
  registry.Register<CarjackingMission>("CarjackingMission");
  registry.Register<DrugDealMission>("DrugDealMission");
  registry.Register<ShootingTarget>("ShootingTarget");
  registry.Register<VictimMission>("VictimMission");
  registry.Register<ShootingGalleryMission>("ShootingGalleryMission");
  registry.Register<ShootingGalleryMissionUI>("ShootingGalleryMissionUI");
  registry.Register<ObjectTransportationMission>("ObjectTransportationMission");
  registry.Register<TransportableObject>("TransportableObject");
  registry.Register<TransportableObjectsGroup>("TransportableObjectsGroup");
  registry.Register<JewelryStoreRobbery>("JewelryStoreRobbery");
  registry.Register<Jewelry>("Jewelry");
  registry.Register<BrokableGlassGroup>("BrokableGlassGroup");
  registry.Register<AlarmSystem>("AlarmSystem");
  registry.Register<AlarmRenderer>("AlarmRenderer");
  registry.Register<AlarmFlare>("AlarmFlare");
  registry.Register<JewelryMissionUI>("JewelryMissionUI");
  registry.Register<StealingWheelsMission>("StealingWheelsMission");
  // A static call that takes no registry, so it happens each time this function runs, whichever
  // registry is being filled.
  Jewelry::InstallLookup();
  registry.Register<CarsharingZone>("CarsharingZone");
  registry.Register<CarsharingMission>("CarsharingMission");
  registry.Register<CarsharingMissionUI>("CarsharingMissionUI");
  registry.Register<StealingATM>("StealingATM");
  registry.Register<StaticWheelCollider>("StaticWheelCollider");
  registry.Register<CarTransportationMission>("CarTransportationMission");
  registry.Register<ForsakenPoliceCarEvent>("ForsakenPoliceCarEvent");
  registry.Register<ForsakenPoliceCarEventZone>("ForsakenPoliceCarEventZone");
  registry.Register<CarHealth>("CarHealth");
  registry.Register<OutlawPursuitUI>("OutlawPursuitUI");
  registry.Register<OutlawPursuitCamera>("OutlawPursuitCamera");
  registry.Register<DestinationPursuitMission>("DestinationPursuitMission");
  // A further component type needs both its header among the includes and a line in this list.
  registry.Register<CheckpointPursuitMission>("CheckpointPursuitMission");
}
