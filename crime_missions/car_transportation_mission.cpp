/*
 * Creates the car to be moved, leads the player into it by shifting the marker, and puts him back
 * in his own car at the end. After OnMissionStart, the run is driven by the door's open state, the
 * player's getting in or out, both subscribed through Listen, and the callbacks of the marked
 * destinations. The flags carJacked and playerEscaped record how far the run has come and decide
 * which target follows when he gets in again. OnMissionEnd undoes this in a fixed order: events
 * off, player moved, mission car removed.
 */
#include "crime_missions/car_transportation_mission.h"

#include "car_model/car_settings.h"
#include "car_model/car_state.h"
#include "car_model/tuning_config.h"
#include "car_model/tuning_controller.h"
#include "city/car_map_projectable.h"
#include "core/drivo_extensions.h"
#include "core/global_events.h"
#include "core/spawn_points.h"
#include "driving/car_behaviour.h"
#include "driving/car_enter_thumb.h"
#include "driving/car_part.h"
#include "driving/car_part_thumb.h"
#include "driving/car_part_type.h"
#include "driving/gasoline.h"
#include "driving/play_scene_services.h"
#include "driving/vexa_enter_exit_car.h"
#include "engine/log/debug.h"
#include "engine/math/random.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/rigidbody.h"
#include "engine/reflect/fields.h"
#include "missions/mission_scene_services.h"

void CarTransportationMission::Describe(engine::Fields& f) {
  TimedMission::Describe(f);
  f("reward", reward);
  f("missionTimeCurve", missionTimeCurve);
  f("spawn", spawn);
  f("escapePlace", escapePlace);
  f("escapeTargetTextId", escapeTargetTextId);
  f("enterCarTargetTextId", enterCarTargetTextId);
}

void CarTransportationMission::OnDisable() {
  TimedMission::OnDisable();
  // Also covers a mission disabled in the middle of a run, whose handlers would otherwise stay
  // subscribed.
  Listen(false);
}

void CarTransportationMission::Listen(bool listen) {
  // Old subscriptions are dropped first whichever way the call goes, so calling Listen(true) twice
  // still leaves one of each. The door is kept in listenedDoor_ because driversDoor may have been
  // changed or reset since subscribing.
  if (listening_) GlobalEvents::onPlayerInCarStateChanged.Unsubscribe(this, &CarTransportationMission::OnPlayerInCarStateChanged);
  if (listenedDoor_) listenedDoor_->onOpenStateChanged.Unsubscribe(this, &CarTransportationMission::OnDoorOpenStateChanged);
  listening_ = false;
  listenedDoor_.Reset();
  if (!listen) return;
  GlobalEvents::onPlayerInCarStateChanged.Subscribe(this, &CarTransportationMission::OnPlayerInCarStateChanged);
  listening_ = true;
  if (driversDoor) {
    listenedDoor_ = driversDoor;
    listenedDoor_->onOpenStateChanged.Subscribe(this, &CarTransportationMission::OnDoorOpenStateChanged);
  }
}

CarManagerCar CarTransportationMission::CreateMissionCar() {
  const std::vector<engine::Ref<engine::Transform>> points =
      spawn ? spawn->points() : std::vector<engine::Ref<engine::Transform>>{};
  const engine::Ref<engine::Transform> point = DrivoExtensions::GetRandom(points);
  CarSettings* catalogue = CarSettings::Instance();
  if (!point || !catalogue || catalogue->cars.empty()) {
    engine::Debug::LogWarning("Car transport {0}: no spawn point or no catalogue car", missionID);
    // The empty car returned here tests false in OnMissionStart, which then cancels the run.
    return {};
  }
  const CarState& entry = catalogue->cars[static_cast<std::size_t>(
      engine::Random::Range(0, static_cast<int>(catalogue->cars.size())))];
  missionCar = entry.id;
  engine::GameObject* model = entry.InstantiateGameModel(point->Position(), point->Rotation(), &transform());
  if (!model) {
    engine::Debug::LogWarning("Car transport {0}: cannot make the car {1}", missionID, entry.id);
    return {};
  }
  return CarManagerCar(*model);
}

void CarTransportationMission::OnMissionCarCreated(CarManagerCar& car) {
  if (car.gasoline) car.gasoline->SetEnabled(gasolineEnabled);
  if (car.tuningController) {
    car.tuningController->Initialize();
    car.tuningController->ApplyRandomState(engine::Random::Range(0, 3), true, false);
  }
  if (auto* marker = car.gameObject->GetComponentInChildren<CarMapProjectable>(true)) marker->SetEnabled(false);
}

float CarTransportationMission::CalculateMissionTime() {
  // Without a car or controller there is no rating. At 0 the default curve holds its first value,
  // 60 s.
  if (!MissionPlayerCar || !MissionPlayerCar.controller) return missionTimeCurve.Evaluate(0);
  const float mass = MissionPlayerCar.rigidbody ? MissionPlayerCar.rigidbody->mass : 1.0f;
  // On the default curve a rating of 785, halfway between 70 and 1500, gives 40 s, halfway between
  // 60 and 20.
  return missionTimeCurve.Evaluate(static_cast<float>(TuningConfig::CalculateRating(*MissionPlayerCar.controller, mass)));
}

engine::Routine CarTransportationMission::OnMissionStart() {
  co_await TimedMission::OnMissionStart();
  MissionPlayerCar = CreateMissionCar();
  OriginPlayerCar = MissionSceneServices::CurrentCar();
  if (!MissionPlayerCar) {
    FinishMission(MissionResult::CANCEL);
    co_return;
  }
  OnMissionCarCreated(MissionPlayerCar);
  if (OriginPlayerCar && StartTrigger) OriginPlayerCar.PlaceAt(*StartTrigger);
  // Comes after OnMissionCarCreated, so that the rating is that of the car with its random tuning.
  missionTime = CalculateMissionTime();
  // The door and both buttons may be missing on a model; the code that uses them tests for null.
  driversDoor.Reset(MissionPlayerCar.behaviour ? MissionPlayerCar.behaviour->Get(CarPartType::DOOR_FL) : nullptr);
  doorThumb.Reset(driversDoor ? driversDoor->GetComponentInChildren<CarPartThumb>(true) : nullptr);
  enterThumb.Reset(MissionPlayerCar.gameObject->GetComponentInChildren<CarEnterThumb>(true));
  MarkDestinationTarget(*MissionPlayerCar.transform, MISSION_PLACE_DISTANCE_TRESHOLD, DestinationType::BOTH,
                        [this] { OnPlayeReachMissionPlace(); });
  ApplyTarget(MissionPlayerCar.transform.Get(), destinationTargetTextId, true, true, destinationTargetSprite, false,
              true);
  // Must follow the lookup of driversDoor, since Listen subscribes to the door found by then.
  Listen(true);
  carJacked = playerEscaped = false;
  if (EndTrigger) EndTrigger->gameObject().SetActive(false);
}

void CarTransportationMission::OnPlayeReachMissionPlace() {
  // Near the car, the marker moves from the car as a whole to the button of its driver's door.
  if (doorThumb) ApplyTarget(&doorThumb->transform(), enterCarTargetTextId, true, true, nullptr, false, true);
}

void CarTransportationMission::TargetDoorOrEnter(bool withPreview) {
  engine::Transform* target = nullptr;
  if (driversDoor && driversDoor->IsOpened())
    target = enterThumb ? &enterThumb->transform() : nullptr;
  else
    target = doorThumb ? &doorThumb->transform() : nullptr;
  // If the wanted button does not exist, the present target stays.
  if (target) ApplyTarget(target, enterCarTargetTextId, true, withPreview, nullptr, false, true);
}

void CarTransportationMission::OnDoorOpenStateChanged(CarPart* /*part*/, bool /*opened*/) {
  // Once the player sits in a car the marker shows where to drive, so a door closing behind him
  // must not pull it back to the buttons.
  if (!Started() || Finished() || MissionSceneServices::IsPlayerInCar()) return;
  TargetDoorOrEnter(false);
}

void CarTransportationMission::OnPlayerInCarStateChanged(bool inCar, Vexa_EnterExitCar* car) {
  // Getting in or out of another car, such as the player's own, does not count.
  if (!Started() || Finished() || !car || car != MissionPlayerCar.enterExit.Get()) return;
  if (!inCar) {
    // Getting out leads the player back to the car, but the clock keeps its state and carJacked
    // stays set.
    TargetDoorOrEnter(true);
    return;
  }
  // Done at the first getting in and not repeated, so leaving and entering again cannot restart
  // the clock.
  if (!carJacked) {
    StartMissionTimer();
    if (escapePlace)
      MarkDestinationTarget(*escapePlace, MISSION_PLACE_DISTANCE_TRESHOLD, DestinationType::CAR,
                            [this] { OnPlayerEscaped(); });
  }
  carJacked = true;
  // After the escape, getting in again points to the end trigger; before it, to the escape place.
  if (playerEscaped) {
    if (EndTrigger) ApplyTarget(EndTrigger.Get(), destinationTargetTextId, true, true, destinationTargetSprite, false, true);
  } else if (escapePlace) {
    ApplyTarget(escapePlace.Get(), escapeTargetTextId, true, true, destinationTargetSprite, false, true);
  }
}

void CarTransportationMission::OnPlayerEscaped() {
  StopMissionTimer();
  playerEscaped = true;
  if (EndTrigger) {
    ApplyTarget(EndTrigger.Get(), destinationTargetTextId, true, true, destinationTargetSprite, false, true);
    EndTrigger->gameObject().SetActive(true);
  }
}

engine::Routine CarTransportationMission::OnMissionEnd(MissionResult result) {
  co_await TimedMission::OnMissionEnd(result);
  // Comes before the car is destroyed, so the door's event is unsubscribed while the door still
  // exists.
  Listen(false);
  // The own car's flag and the player's in-car state must both agree before the move below is
  // skipped.
  const bool inOwnCar = OriginPlayerCar && OriginPlayerCar.enterExit && OriginPlayerCar.enterExit->isPlayerIn &&
                        MissionSceneServices::IsPlayerInCar();
  if (OriginPlayerCar && !inOwnCar) {
    OriginPlayerCar.gameObject->SetActive(true);
    // The player is put into his own car before the mission car is turned off, so he is not inside
    // it when it goes.
    PlaySceneServices::ChangePlayerInCarState(true, OriginPlayerCar.enterExit.Get(), true);
  }
  if (MissionPlayerCar) {
    // The mission car leaves first, so the own car never stands inside it.
    MissionPlayerCar.gameObject->SetActive(false);
    // If the player had taken the mission car, his own car continues from where that one stood;
    // otherwise it keeps its place. The mission car is inactive but not yet destroyed, so its
    // transform can still be read.
    if (carJacked && OriginPlayerCar) OriginPlayerCar.PlaceAt(*MissionPlayerCar.transform);
  }
  DestroyMissionCar();
}

void CarTransportationMission::DestroyMissionCar() {
  if (MissionPlayerCar.gameObject) engine::Destroy(*MissionPlayerCar.gameObject);
  // The door and the buttons belonged to the destroyed car, so their references go with it. With
  // no car made, this just clears them.
  MissionPlayerCar = {};
  driversDoor.Reset();
  doorThumb.Reset();
  enterThumb.Reset();
}
