/*
 * Makes the mission component types known to the engine's registry and wires missions into the
 * show-rooms, the pause screen and the debug screen. Those three receive lambdas, so their own
 * code can work with missions through callbacks and base types. The lambdas capture nothing from
 * this function and look up MissionManager at the moment they are called, so a manager created or
 * replaced later is still found. Where a lambda asks for the manager, it also handles there being
 * none.
 */
#include "missions/register_missions.h"

#include "engine/reflect/type_registry.h"
#include "missions/count_down_camera.h"
#include "missions/count_down_ui.h"
#include "missions/countdown_controller.h"
#include "missions/distance_trigger.h"
#include "missions/enter_mission_ui.h"
#include "missions/first_launch_mission.h"
#include "missions/first_launch_mission_ui.h"
#include "missions/game_tutorial_mission.h"
#include "missions/game_tutorial_mission_ui.h"
#include "missions/girl_image_data.h"
#include "missions/legend_controller.h"
#include "missions/mission.h"
#include "missions/mission_human.h"
#include "engine/runtime/world.h"
#include "missions/mission_manager.h"
#include "missions/mission_map_projectable.h"
#include "missions/mission_marker_holder.h"
#include "missions/mission_object.h"
#include "missions/mission_object_spawner.h"
#include "missions/mission_popup_controller.h"
#include "missions/mission_trigger.h"
#include "missions/mission_ui.h"
#include "missions/on_mission_trigger_ui.h"
#include "missions/online_mission_ui.h"
#include "missions/parking_mission_ui.h"
#include "missions/parking_mission_ui_enter_dialog.h"
#include "missions/parking_missions_controller.h"
#include "missions/player_ui.h"
#include "missions/race_enter_dialog_ui.h"
#include "missions/race_mission.h"
#include "missions/race_ui.h"
#include "missions/taxi_mission.h"
#include "missions/taxi_mission_trigger.h"
#include "missions/taxi_mission_ui.h"
#include "missions/taxi_position.h"
#include "missions/attach_trailer_to_car_parking_point_action.h"
#include "missions/moving_parking_car_controller.h"
#include "missions/parking_mission.h"
#include "missions/parking_mission_content_config.h"
#include "missions/parking_mission_obstacle.h"
#include "missions/parking_point.h"
#include "missions/place_car_into_trailer_parking_point_action.h"
#include "missions/race_car_controller.h"
#include "missions/race_car_v2.h"
#include "missions/race_waypoint.h"
#include "missions/drag_race_mission.h"
#include "missions/drag_race_ui.h"
#include "missions/random_race_mission_launcher.h"
#include "missions/time_trial_race_mission.h"
#include "missions/time_trial_race_ui.h"
#include "missions/test_drive_mission.h"
#include "missions/trailer_transportation.h"
#include "missions/tutorial_mission_dialog.h"
#include "missions/tutorial_mission_stage.h"
#include "missions/tutorial_mission_ui.h"
#include "ownership/show_room_hooks.h"
#include "ui/debug_screen.h"
#include "ui/pause_ui.h"

// Types and hooks are set in one call, so a program that skips it has neither. The registry is
// used only during the call; no lambda keeps a reference to it.
void RegisterMissionTypes(engine::TypeRegistry& registry) {
  // Each string repeats the class name exactly, so a renamed class and its string need a decision
  // together: data that refers to the old string would no longer match. Nothing in this function
  // reads an entry back, so the lines do not depend on each other's order.
  registry.Register<CountDownCamera>("CountDownCamera");
  registry.Register<CountDownUI>("CountDownUI");
  registry.Register<CountdownController>("CountdownController");
  registry.Register<MissionManager>("MissionManager");
  registry.Register<LegendController>("LegendController");
  registry.Register<MissionUI>("MissionUI");
  registry.Register<EnterMissionUI>("EnterMissionUI");
  registry.Register<OnMissionTriggerUI>("OnMissionTriggerUI");
  registry.Register<OnlineMissionUI>("OnlineMissionUI");
  registry.Register<PlayerUI>("PlayerUI");
  registry.Register<MissionPopupController>("MissionPopupController");
  registry.Register<GirlImageData>("GirlImageData");
  registry.Register<MissionTrigger>("MissionTrigger");
  registry.Register<MissionObject>("MissionObject");
  registry.Register<MissionObjectSpawner>("MissionObjectSpawner");
  registry.Register<DistanceTrigger>("DistanceTrigger");
  registry.Register<MissionMapProjectable>("MissionMapProjectable");
  registry.Register<MissionMarkerHolder>("MissionMarkerHolder");
  registry.Register<MissionHuman>("MissionHuman");
  registry.Register<FirstLaunchMission>("FirstLaunchMission");
  registry.Register<FirstLaunchMissionUI>("FirstLaunchMissionUI");
  registry.Register<GameTutorialMissionUI>("GameTutorialMissionUI");
  registry.Register<TutorialMissionUI>("TutorialMissionUI");
  registry.Register<TutorialMissionStage>("TutorialMissionStage");
  registry.Register<TutorialMissionDialog>("TutorialMissionDialog");
  registry.Register<GameTutorialMission>("GameTutorialMission");
  registry.Register<TestDriveMission>("TestDriveMission");
  registry.Register<RaceMission>("RaceMission");
  registry.Register<RaceUI>("RaceUI");
  registry.Register<RaceEnterDialogUI>("RaceEnterDialogUI");
  registry.Register<TaxiMission>("TaxiMission");
  // A derived type needs its own entry even though its base MissionTrigger has one: an object
  // created as the base would never run the taxi overrides that report to TaxiMission.
  registry.Register<TaxiMissionTrigger>("TaxiMissionTrigger");
  registry.Register<TaxiMissionUI>("TaxiMissionUI");
  registry.Register<TaxiPosition>("TaxiPosition");
  registry.Register<TrailerTransportation>("TrailerTransportation");
  registry.Register<ParkingMission>("ParkingMission");
  registry.Register<ParkingPoint>("ParkingPoint");
  registry.Register<RaceCarV2>("RaceCarV2");
  registry.Register<RaceWaypoint>("RaceWaypoint");
  registry.Register<RaceCarController>("RaceCarController");
  registry.Register<DragRaceMission>("DragRaceMission");
  registry.Register<DragRaceUI>("DragRaceUI");
  registry.Register<TimeTrialRaceMission>("TimeTrialRaceMission");
  registry.Register<TimeTrialRaceUI>("TimeTrialRaceUI");
  registry.Register<RandomRaceMissionLauncher>("RandomRaceMissionLauncher");
  registry.Register<AttachTrailerToCarParkingPointAction>("AttachTrailerToCarParkingPointAction");
  registry.Register<PlaceCarIntoTrailerParkingPointAction>("PlaceCarIntoTrailerParkingPointAction");
  registry.Register<ParkingMissionContentConfig>("ParkingMissionContentConfig");
  registry.Register<ParkingMissionObstacle>("ParkingMissionObstacle");
  registry.Register<MovingParkingCarController>("MovingParkingCarController");
  registry.Register<ParkingMissionsController>("ParkingMissionsController");
  registry.Register<ParkingMissionUI>("ParkingMissionUI");
  registry.Register<ParkingMissionUIEnterDialog>("ParkingMissionUIEnterDialog");
  // The pause screen names the running offline mission in its restart and exit events.
  // The show-rooms' hostess is a mission figure, and first completions make their cars purchasable.
  ShowRoomHooks::Install({
      .figure = [](engine::GameObject& object) -> Citizen* { return object.GetComponentInChildren<MissionHuman>(true); },
      .setStage = [](Citizen& figure, int stage) {
        // The figure comes back as a plain Citizen, the type the hook signature uses, so it is
        // cast down here. A citizen that is not a MissionHuman is left as it is.
        if (auto* human = dynamic_cast<MissionHuman*>(&figure)) human->SetStage(stage);
      },
      .subscribeMissionComplete = [](std::function<void(const std::string&)> listener) {
        // The listener is copied into the subscription, so it stays callable after this lambda
        // returns. The returned token is what unsubscribeMissionComplete takes, and the caller has
        // to keep it.
        return Mission::onComplete.Subscribe([listener](Mission* mission) {
          // Only the mission's ID is passed on, so the listener needs no knowledge of Mission. A
          // null mission is dropped without a call.
          if (mission) listener(mission->missionID);
        });
      },
      .unsubscribeMissionComplete = [](int token) { Mission::onComplete.Unsubscribe(token); },
  });
  // Null means that no mission runs or that there is no manager; the provider does not tell the
  // two apart.
  PauseUI::SetActiveMissionProvider([]() -> BaseMission* { return MissionManager::Instance() ? MissionManager::Instance()->ActiveMission() : nullptr; });
  PauseUI::SetMissionButtonsProvider([](BaseMission& mission) {
    // The restart flag is on BaseMission, but the exit flag is read through Mission. For a mission
    // of another kind the cast gives null and the exit button is off: with restartAvailable true
    // the answer is {true, false}.
    auto* offline = dynamic_cast<Mission*>(&mission);
    return PauseUI::MissionButtons{mission.restartAvailable, offline ? offline->missionExitAvailable : false};
  });
  // The debug screen resets the missions only while none runs.
  DebugScreen::Hooks().missionsIdle = [] {
    // The world is tested first, so without a current world the manager is not asked for at all.
    MissionManager* manager = engine::World::TryCurrent() ? MissionManager::Instance() : nullptr;
    // False covers both a running mission and a missing manager, so a true answer also promises
    // that there are missions to reset.
    return manager && !manager->ActiveMission();
  };
  // This hook does not test for a running mission itself; the caller is expected to have had true
  // from missionsIdle first.
  DebugScreen::Hooks().resetMissions = [] {
    MissionManager* manager = MissionManager::Instance();
    if (!manager) return;
    for (const auto& mission : manager->missions)
      if (Mission* m = mission.Get()) {
        // The reset comes before the showing, so each mission appears in its reset state. Entries
        // whose reference is empty are skipped.
        m->ForceReset();
        m->ShowMission();
      }
  };
}
