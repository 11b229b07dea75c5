/*
 * Keeps one abandoned car for the active zone and turns it into a mission when the player gets in.
 * OnMissionReset activates a zone, whose reports reach OnPlayerInCarZone; that method creates the
 * car on the first visit and later only moves, shows or hides it. The global car event leads to
 * OnPlayerEnterForsakenCar, which offers the start. During the run the finish trigger sets
 * missionState, which GetFinalReward turns into money, and OnMissionEnd puts the player back into
 * the previous car if there is one.
 */
#include "crime_missions/forsaken_police_car_event.h"

#include <limits>

#include "car_model/car_settings.h"
#include "car_model/car_state.h"
#include "car_model/tuning_config.h"
#include "car_model/tuning_controller.h"
#include "city/map_projectable.h"
#include "core/global_events.h"
#include "core/coroutine_utility.h"
#include "crime_missions/forsaken_police_car_event_zone.h"
#include "driving/car_behaviour.h"
#include "driving/gasoline.h"
#include "driving/vexa_car_controller_v3.h"
#include "driving/vexa_enter_exit_car.h"
#include "engine/log/debug.h"
#include "engine/math/random.h"
#include "engine/math/vector3.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/fields.h"
#include "engine/widgets/button.h"
#include "missions/mission_manager.h"
#include "missions/mission_scene_services.h"
#include "missions/mission_trigger.h"
#include "missions/mission_ui.h"
#include "ownership/car_manager_car.h"

namespace {
// Stands for the distance to a place that is not set, so that any real distance is smaller.
constexpr float kFar = std::numeric_limits<float>::infinity();
}  // namespace

void ForsakenPoliceCarEvent::Describe(engine::Fields& f) {
  EventMission::Describe(f);
  f("mafiaReward", mafiaReward);
  f("policeReward", policeReward);
  f("policeEndTrigger", policeEndTrigger);
  f("policeTargetTextId", policeTargetTextId);
  f("onlineButton", onlineButton);
}

void ForsakenPoliceCarEvent::Awake() {
  EventMission::Awake();
  engine::Debug::Log("{0}: Event shown {1}", missionID, EventShown() ? "True" : "False");
  // Gathered once, while the zones are still active: the search takes active ones only, and
  // SetZonesActive later switches them off.
  zones.clear();
  for (ForsakenPoliceCarEventZone* zone : GetComponentsInChildren<ForsakenPoliceCarEventZone>(false))
    zones.emplace_back(zone);
  if (EventShown() && zones.empty())
    engine::Debug::LogWarning("{0}: no places for the car, the event is not shown", missionID);
}

void ForsakenPoliceCarEvent::OnEnable() {
  EventMission::OnEnable();
  GlobalEvents::onPlayerInCarStateChanged.Subscribe(this, &ForsakenPoliceCarEvent::OnPlayerInCarStateChanged);
}

void ForsakenPoliceCarEvent::OnDisable() {
  EventMission::OnDisable();
  GlobalEvents::onPlayerInCarStateChanged.Unsubscribe(this, &ForsakenPoliceCarEvent::OnPlayerInCarStateChanged);
}

// Pays by the place of delivery; until a finish trigger has been entered the state is NONE and the
// reward 0.
int ForsakenPoliceCarEvent::GetFinalReward() {
  switch (missionState) {
    case MissionState::POLICE: return policeReward;
    case MissionState::MAFIA: return mafiaReward;
    case MissionState::NONE: return 0;
  }
  return 0;
}

// Activates the zone at activeIndex and switches off the others. With three zones, 1 gives off,
// on, off, while -1 matches no index and switches all of them off.
void ForsakenPoliceCarEvent::SetZonesActive(int activeIndex) {
  for (std::size_t i = 0; i < zones.size(); ++i)
    if (zones[i]) zones[i]->gameObject().SetActive(static_cast<int>(i) == activeIndex);
}

void ForsakenPoliceCarEvent::OnMissionReset() {
  // A load without the event draws no place: the gameplay stream stays as it was.
  SetZonesActive(Shown() ? engine::Random::Range(0, static_cast<int>(zones.size())) : -1);
}

void ForsakenPoliceCarEvent::OnMissionDisable() {
  SetZonesActive(-1);
  MissionManager* manager = MissionManager::Instance();
  Mission* active = manager ? manager->ActiveMission() : nullptr;
  // The car is put away only when another mission is running. If this event is the active one, the
  // car stays, since the player is using it.
  if (active && active != this && car) car->gameObject().SetActive(false);
}

// ---- the car at its zone ----

void ForsakenPoliceCarEvent::OnPlayerInCarZone(bool inZone, ForsakenPoliceCarEventZone* zone) {
  // Once the run has started the reports are ignored; otherwise driving out of the zone would hide
  // the car under the player.
  if (Started() || !zone) return;
  if (!inZone) {
    // Hidden, not destroyed, so a later visit finds the same car with the same random tuning.
    if (car) car->gameObject().SetActive(false);
    return;
  }
  if (!zone->carSpawn) {
    engine::Debug::LogWarning("{0}: the zone {1} has no car place", missionID, zone->gameObject().Name());
    return;
  }
  if (car) {
    // Moved while still hidden, so it does not show up at its old place first.
    car->transform().SetPositionAndRotation(zone->carSpawn->Position(), zone->carSpawn->Rotation());
    car->gameObject().SetActive(true);
    return;
  }
  CreateCar(*zone->carSpawn);
}

// Each early return leaves the car reference empty, so the next visit to the zone tries again.
void ForsakenPoliceCarEvent::CreateCar(engine::Transform& spawn) {
  const CarState* entry = CarSettings::FindCarById(missionCar);
  if (!entry) {
    engine::Debug::LogWarning("{0}: no catalogue car {1}", missionID, missionCar);
    return;
  }
  engine::GameObject* model = entry->InstantiateGameModel(spawn.Position(), spawn.Rotation(), &transform());
  if (!model) return;
  CarManagerCar record(*model);
  car = record.enterExit;
  if (!car) {
    engine::Debug::LogWarning("{0}: the car {1} cannot be entered", missionID, missionCar);
    engine::Destroy(*model);
    return;
  }
  car->startEngineWhenPlayerIn = false;
  // The parked car has no map marker; OnMissionStart switches it on.
  if (auto* marker = model->GetComponentInChildren<MapProjectable>(true)) marker->SetEnabled(false);
  if (record.gasoline) record.gasoline->SetEnabled(gasolineEnabled);
  if (TuningController* tuning = record.tuningController.Get()) {
    tuning->Initialize();
    if (const TuningConfig* config = tuning->config) {
      TuningState state = config->GenerateRandomState(0, true, false);
      // Overrides whatever material the random state brought, so the tuning varies but the chassis
      // keeps its default material.
      state.chasisMaterial = config->defaultChasisMaterial;
      tuning->ApplyState(state);
    }
  }
}

void ForsakenPoliceCarEvent::OnPlayerInCarStateChanged(bool inCar, Vexa_EnterExitCar* changed) {
  // The event is raised for any car, so others are filtered out here. Changes during a run or
  // after its finish must not bring up the start offer again.
  if (!car || changed != car.Get() || Started() || Finished()) return;
  OnPlayerEnterForsakenCar(inCar);
}

void ForsakenPoliceCarEvent::OnPlayerEnterForsakenCar(bool inCar) {
  if (ui) ui->OnPlayerInMissionTrigger(this, MissionUI::TriggerType::START, inCar, true);
  // Getting out without starting makes the player's earlier car the current one again.
  if (!inCar) MissionSceneServices::SetPreviousCarAsCurrent();
  if (onlineButton) onlineButton->SetInteractable(!inCar);
}

// ---- the run ----

engine::Routine ForsakenPoliceCarEvent::OnMissionStart() {
  co_await EventMission::OnMissionStart();
  // Clears the delivery of an earlier run, so that its reward cannot be paid for this one.
  missionState = MissionState::NONE;
  if (car)
    if (auto* marker = car->GetComponentInChildren<MapProjectable>(true)) marker->SetEnabled(true);
  if (missionPlace)
    AddTarget(missionPlace.Get(), destinationTargetTextId, true, true, destinationTargetSprite, false, true);
  CoroutineUtility::Do(
      *this,
      [this] {
        // Looked up when the delay is over, not when the run starts.
        if (policeEndTrigger)
          AddTarget(policeEndTrigger.Get(), policeTargetTextId, true, false, destinationTargetSprite, false, true);
      },
      POLICE_TARGET_DELAY);
  const CarManagerCar current = MissionSceneServices::CurrentCar();
  if (current.controller) current.controller->StartEngine();
  if (CarBehaviour* body = current.behaviour.Get()) {
    body->SetAllPartsOpened(false, false);
    // Switched off before the fixed chassis type is set; OnMissionEnd switches it on again.
    body->dynamicChasisType = false;
    body->SetChasis(CarBehaviour::ChasisType::COMBINED);
  }
  SetZonesActive(-1);
}

void ForsakenPoliceCarEvent::OnPlayerInMissionTrigger(MissionTrigger& trigger, bool inTrigger) {
  EventMission::OnPlayerInMissionTrigger(trigger, inTrigger);
  if (!inTrigger || trigger.type != MissionTrigger::Type::FINISH) return;
  const engine::Vector3 at = trigger.transform().Position();
  // Both finish triggers report here, so the nearer place tells which one was reached. A trigger 2
  // from the mission place and 300 from the police place means MAFIA. Equal distances count as
  // POLICE, as does the case where neither place is set.
  const float toMafia = missionPlace ? engine::Vector3::Distance(at, missionPlace->Position()) : kFar;
  const float toPolice = policeEndTrigger ? engine::Vector3::Distance(at, policeEndTrigger->Position()) : kFar;
  missionState = toMafia < toPolice ? MissionState::MAFIA : MissionState::POLICE;
}

engine::Routine ForsakenPoliceCarEvent::OnMissionEnd(MissionResult result) {
  co_await EventMission::OnMissionEnd(result);
  const CarManagerCar current = MissionSceneServices::CurrentCar();
  if (current.behaviour) current.behaviour->dynamicChasisType = true;
  const CarManagerCar previous = MissionSceneServices::PreviousCar();
  if (previous && current) {
    // The abandoned car leaves before the own car takes its pose, so the two never overlap.
    current.gameObject->SetActive(false);
    previous.PlaceAt(*current.transform);
    previous.gameObject->SetActive(true);
    // Raised by hand because the player did not climb in; listeners learn this way that the own
    // car is in use.
    GlobalEvents::OnPlayerInCarStateChanged(true, previous.enterExit.Get());
    co_await engine::Wait::NextFrame();
    if (car) engine::Destroy(car->gameObject());
    // Read anew after the frame's wait, because the record taken above still describes the
    // abandoned car.
    const CarManagerCar own = MissionSceneServices::CurrentCar();
    if (own.behaviour) own.behaviour->SetAllPartsOpened(false, true);
  } else if (current && current.enterExit) {
    // With no earlier car to return to, the player is reported as out of the current one.
    GlobalEvents::OnPlayerInCarStateChanged(false, current.enterExit.Get());
  }
  // Undoes the lock from OnPlayerEnterForsakenCar, whichever branch ran.
  if (onlineButton) onlineButton->SetInteractable(true);
}
