/*
 * Draws an accident at a refresh, fills it with pooled cars and people when the run starts, and
 * takes one randomly chosen person from there into the police car. After the start, callbacks
 * carry the run: entering the police car sets the destination, reaching it puts a button on the
 * suspect, the tap starts his walk, and his sitting down turns on the end trigger. The citizens
 * and trafficCars lists hold what was made until OnMissionDisable hands it back. The suspect is
 * also in citizens, but OnMissionEnd releases him separately.
 */
#include "crime_missions/car_accident_mission.h"

#include "city/city_life_controller.h"
#include "city/city_life_settings.h"
#include "city/traffic_car_v2.h"
#include "core/drivo_extensions.h"
#include "core/prefab_pool.h"
#include "crime_missions/car_accident.h"
#include "driving/button_thumb.h"
#include "engine/assets/prefab.h"
#include "engine/log/debug.h"
#include "engine/math/random.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/fields.h"
#include "missions/mission_human.h"

namespace {
/// Real seconds a run's bystanders and cars wait in the pool.
constexpr float SCENE_CACHE_TIME = 30;
}  // namespace

void CarAccidentMission::Describe(engine::Fields& f) {
  PoliceMission::Describe(f);
  f("suspectFinalDestination", suspectFinalDestination);
  f("humanKilledFailReason", humanKilledFailReason);
  f("waitTargetTextId", waitTargetTextId);
  f("detainTargetTextId", detainTargetTextId);
}

void CarAccidentMission::Awake() {
  carAccidents.clear();
  for (CarAccident* found : GetComponentsInChildren<CarAccident>(false)) carAccidents.emplace_back(found);
  if (carAccidents.empty()) engine::Debug::LogWarning("Car accident job {0} has no accident", missionID);
  PoliceMission::Awake();
  timerAtStart = false;
  // The accidents stay hidden until OnMissionStart shows the drawn one, after its cars and people
  // have been made.
  for (const auto& each : carAccidents) each->gameObject().SetActive(false);
}

void CarAccidentMission::OnRefreshPoliceMission() {
  if (!carAccidents.empty()) {
    // The upper bound is exclusive: with 3 accidents the draw gives 0, 1 or 2, so it fits as an
    // index.
    currentAccident = engine::Random::Range(0, static_cast<int>(carAccidents.size()));
    accident = carAccidents[static_cast<std::size_t>(currentAccident)];
    if (IsCompleted()) startTriggerPosAfterComplete = accident->trigger;
    missionTime = accident->missionTime;
  }
  // Runs last so that the base refresh works with the start place and time of the new draw; it
  // also runs when there is no accident.
  PoliceMission::OnRefreshPoliceMission();
}

engine::Routine CarAccidentMission::OnMissionStart() {
  co_await PoliceMission::OnMissionStart();
  suspect.Reset();
  // The end trigger stays off until OnSuspectInTheCar, so the run cannot be ended there before the
  // suspect is seated.
  if (EndTrigger) EndTrigger->gameObject().SetActive(false);
  CityLifeSettings* settings = CityLifeController::Settings();
  if (!accident || !settings) {
    Log("No accident or city-life settings: cancelled");
    FinishMission(MissionResult::CANCEL);
    co_return;
  }
  // A local reference keeps the scene the same across the waits below, even if the member changes
  // meanwhile.
  const engine::Ref<CarAccident> scene = accident;
  for (const auto& place : scene->cars) {
    if (!place) continue;
    engine::Ref<engine::GameObject> made;
    co_await CreatePooledAsync(settings->trafficConfig.RandomPrefabName(), *place, made);
    TrafficCarV2* car = made ? made->GetComponent<TrafficCarV2>() : nullptr;
    if (!car) continue;
    car->Reset();
    trafficCars.emplace_back(car);
  }
  for (const auto& place : scene->peoples) {
    if (!place) continue;
    engine::Ref<engine::GameObject> made;
    co_await CreatePooledAsync(settings->citizenConfig.RandomPrefabName(), *place, made);
    // The pedestrian templates carry plain pedestrians; the suspect must be a mission human.
    MissionHuman* person = made ? MissionHuman::FromPedestrian(*made) : nullptr;
    if (!person) continue;
    person->Refresh();
    // People are made unable to walk here; the one drawn as suspect gets this back below.
    person->walkable = false;
    citizens.emplace_back(person);
    person->SetForMission(false, false, false);
  }
  // Missing cars are tolerated, but without a person there is nobody to detain, so the run is
  // cancelled.
  if (citizens.empty()) {
    Log("Nobody at the accident: cancelled");
    FinishMission(MissionResult::CANCEL);
    co_return;
  }
  // The list is typed as Citizen, but its entries were added as MissionHuman, so the cast restores
  // their type.
  suspect.Reset(dynamic_cast<MissionHuman*>(DrivoExtensions::GetRandom(citizens).Get()));
  if (suspect) {
    suspect->SetWalkableArea(settings->allWalkableAreas());
    suspect->walkable = true;
  }
  scene->gameObject().SetActive(true);
}

void CarAccidentMission::OnPlayerInPoliceCar() {
  PoliceMission::OnPlayerInPoliceCar();
  if (!accident || !accident->missionPlace) {
    Log("The accident has no meeting place: cancelled");
    FinishMission(MissionResult::CANCEL);
    return;
  }
  ApplyTarget(accident->missionPlace.Get(), destinationTargetTextId, true, true, destinationTargetSprite, false, true);
  MarkDestinationTarget(*accident->missionPlace, MISSION_PLACE_DISTANCE_TRESHOLD, DestinationType::CAR,
                        [this] { OnPlayeReachMissionPlace(); });
  StartMissionTimer();
}

void CarAccidentMission::OnPlayeReachMissionPlace() {
  PoliceMission::OnPlayeReachMissionPlace();
  ClearTargets();
  StopMissionTimer();
  if (!suspect) return;
  // Marker and button both use the chest transform, so they follow the suspect when he moves.
  engine::Transform& chest = ChestOf(*suspect);
  ApplyTarget(&chest, detainTargetTextId, true, true, nullptr, false, true);
  if (!thumbPrefab) {
    Log("No thumb template: the suspect cannot be detained");
    return;
  }
  engine::GameObject* thumb = engine::Instantiate(*thumbPrefab, chest.Position(), chest.Rotation(), &chest);
  suspectThumb.Reset(thumb ? thumb->GetComponentInChildren<ButtonThumb>(true) : nullptr);
  if (!suspectThumb) return;
  // Listeners already on the button are dropped first, leaving this run's handler as the one a tap
  // calls.
  suspectThumb->onClick.RemoveAllListeners();
  suspectThumb->onClick.AddListener([this] { OnSuspectDetained(); });
}

void CarAccidentMission::OnSuspectDetained() {
  // The button goes at the first tap, before the checks, so a second tap cannot start the walk
  // again.
  if (suspectThumb) engine::Destroy(suspectThumb->gameObject());
  suspectThumb.Reset();
  if (!suspect || !Started() || Finished()) return;
  WalkIntoPoliceCar(*suspect, [this](MissionHuman&) {
    ClearTargets();
    OnSuspectInTheCar();
  });
  ApplyTarget(&ChestOf(*suspect), waitTargetTextId, true, false, nullptr, false, true);
}

void CarAccidentMission::OnSuspectInTheCar() {
  Log("Suspect in the car");
  if (EndTrigger) {
    EndTrigger->gameObject().SetActive(true);
    ApplyTarget(EndTrigger.Get(), destinationTargetTextId, true, true, nullptr, false, true);
  }
  StartMissionTimer();
}

engine::Routine CarAccidentMission::OnMissionEnd(MissionResult result) {
  co_await PoliceMission::OnMissionEnd(result);
  if (suspectThumb) engine::Destroy(suspectThumb->gameObject());
  suspectThumb.Reset();
  if (suspect) {
    // He is taken out of the car before it is destroyed below. Without success he is released with
    // a null destination.
    GetOutOfPoliceCar(*suspect);
    ReleasePerson(*suspect, result == MissionResult::SUCCESS ? suspectFinalDestination.Get() : nullptr);
  }
  co_await engine::Wait::NextFrame();
  DestroyPlayerCar();
  co_await engine::Wait::NextFrame();
}

void CarAccidentMission::OnMissionDisable() {
  // The suspect is skipped because OnMissionEnd has already released him; pooling him here too
  // would hand him back twice.
  for (const auto& person : citizens)
    if (person && person.Get() != suspect.Get()) PrefabPool::Destroy(&person->gameObject(), SCENE_CACHE_TIME);
  for (const auto& car : trafficCars)
    if (car) PrefabPool::Destroy(&car->gameObject(), SCENE_CACHE_TIME);
  for (const auto& each : carAccidents)
    if (each) each->gameObject().SetActive(false);
  // OnMissionStart appends to these lists, so they must be empty before the next run.
  citizens.clear();
  trafficCars.clear();
}
