/*
 * Runs a taxi ride as a chain of events: a ride is drawn, passengers are created at the pick-up,
 * the car stops, they walk to reserved seats, and the last one to sit opens the drop-off and
 * starts the clock. Two flags mark the stages: clientsTaken_ once the passengers are called,
 * tripStarted once they all sit. Zone entries, car stops and arrivals check these flags, because
 * they can come late or twice. When a ride ends, its passengers are handed to the city and a
 * delayed routine draws the next ride.
 */
#include "missions/taxi_mission.h"

#include "city/city_life_controller.h"
#include "city/city_life_settings.h"
#include "core/drivo_extensions.h"
#include "core/resources_instantiation_helper.h"
#include "core/static_camera.h"
#include "driving/car_behaviour.h"
#include "driving/sit_place.h"
#include "driving/vexa_car_controller_v3.h"
#include "engine/math/random.h"
#include "engine/object/game_object.h"
#include "engine/reflect/fields.h"
#include "engine/runtime/world.h"
#include "missions/mission_human.h"
#include "missions/mission_scene_services.h"
#include "missions/taxi_mission_trigger.h"
#include "missions/taxi_mission_ui.h"
#include "missions/taxi_position.h"

using engine::Vector3;

namespace {

// Straight-line distance, not road length. Both positions must have a trigger, which holds for
// those that passed Usable().
float TriggerDistance(const TaxiPosition& a, const TaxiPosition& b) {
  return Vector3::Distance(a.trigger->Position(), b.trigger->Position());
}

}  // namespace

// Only settings are listed. Run-time state such as positions, reward_ and the flags is rebuilt
// during play.
void TaxiMission::Describe(engine::Fields& f) {
  TimedMission::Describe(f);
  f("costPerKM", costPerKM);
  f("timePerKM", timePerKM);
  f("tripStartTrigger", tripStartTrigger);
  f("tripEndTrigger", tripEndTrigger);
  f("takeClientsTargetTextId", takeClientsTargetTextId);
  f("waitClientTargetTextId", waitClientTargetTextId);
}

void TaxiMission::Awake() {
  // Cleared first, so a repeated Awake does not list a position twice.
  positions.clear();
  for (TaxiPosition* p : GetComponentsInChildren<TaxiPosition>(false)) positions.emplace_back(p);
  TimedMission::Awake();
}

void TaxiMission::OnPlayerInMissionTrigger(MissionTrigger& trigger, bool inTrigger) {
  if (trigger.type == MissionTrigger::Type::START && inTrigger) {
    // The same start zone offers the same ride again: leaving and coming back does not draw a new
    // fare. A zone at another place does. The draw precedes the base call below, so reward_ and
    // missionTime already belong to the ride on offer.
    const Vector3 at = trigger.transform().Position();
    // A ride under way keeps its positions (its zones stay where they are).
    if (at != lastTriggerPosition && !(Started() && !Finished())) {
      RefreshPositions();
      lastTriggerPosition = at;
    }
    // No ride could be drawn: nothing to offer.
    if (!StartPosition || !EndPosition) return;
  }
  TimedMission::OnPlayerInMissionTrigger(trigger, inTrigger);
}

bool TaxiMission::IsTripZone(const MissionTrigger& trigger) const {
  const engine::Transform* t = &trigger.transform();
  return t == tripStartTrigger.Get() || t == tripEndTrigger.Get();
}

// For the trip zones a request to hide is obeyed and a request to show is ignored; otherwise the
// drop-off could open before the passengers sit. Other triggers follow the base rules.
void TaxiMission::ManageMissionTrigger(MissionTrigger* trigger, bool hideAll) {
  if (trigger && IsTripZone(*trigger)) {
    if (hideAll) trigger->gameObject().SetActive(false);
    return;
  }
  TimedMission::ManageMissionTrigger(trigger, hideAll);
}

void TaxiMission::RefreshPositions() {
  // Both ends are emptied first, so a failed draw leaves them null. Callers test them to learn
  // whether there is a ride.
  StartPosition.Reset();
  EndPosition.Reset();
  // A position without a zone place or spots cannot take part in a ride.
  std::vector<TaxiPosition*> usable;
  for (const auto& p : positions)
    if (p && p->Usable()) usable.push_back(p.Get());
  if (usable.size() < 2) {
    Log("Fewer than two taxi positions with passenger spots: no ride");
    return;
  }

  const Vector3 camera = StaticCamera::Position();
  std::vector<TaxiPosition*> near;
  for (TaxiPosition* p : usable)
    if (Vector3::Distance(p->trigger->Position(), camera) < MAX_DISTANCE_TO_FIND_CLIENT) near.push_back(p);
  // Without a usable position within 500 m of the camera, any usable one may be the pick-up, so a
  // draw with two or more always succeeds.
  TaxiPosition* start = DrivoExtensions::GetRandom(near.empty() ? usable : near);

  std::vector<TaxiPosition*> others;
  std::vector<TaxiPosition*> inBand;
  for (TaxiPosition* p : usable) {
    if (p == start) continue;
    others.push_back(p);
    const float d = TriggerDistance(*start, *p);
    // With candidates 150, 300 and 600 m from the pick-up only the one at 300 is in the band. With
    // just 150 and 600 the band is empty and either may be chosen, so a ride can be shorter or
    // longer than the limits.
    if (d > MIN_DISTANCE_TO_FIND_CLIENT && d < MAX_DISTANCE_TO_FIND_CLIENT) inBand.push_back(p);
  }
  TaxiPosition* end = DrivoExtensions::GetRandom(inBand.empty() ? others : inBand);

  StartPosition.Reset(start);
  EndPosition.Reset(end);
  // At the default rates 250 m gives 0.25 km, 25 coins and 30 seconds. The fare is cut to whole
  // coins: 259 m also pays 25.
  const float km = TriggerDistance(*start, *end) / 1000;
  reward_ = static_cast<int>(km * static_cast<float>(costPerKM));
  missionTime = km * timePerKM;
  if (tripStartTrigger) tripStartTrigger->SetPosition(start->trigger->Position());
  if (tripEndTrigger) tripEndTrigger->SetPosition(end->trigger->Position());
}

// Used after a won ride. Nothing is shown when there is no screen or the draw failed.
// lastTriggerPosition is left alone, so entering the same start zone later keeps this ride.
void TaxiMission::RefreshPositionsAndShowUI() {
  RefreshPositions();
  if (!ui || !StartPosition || !EndPosition) return;
  ui->DetachMission();
  ui->OnPlayerInMissionTrigger(this, MissionUI::TriggerType::START, true, true);
}

void TaxiMission::SetZoneActive(engine::Transform* zone, bool active) const {
  if (zone) zone->gameObject().SetActive(active);
}

void TaxiMission::OnPlayerInTaxiMissionTrigger(MissionTrigger::Type type, bool inTrigger) {
  if (!inTrigger) return;
  // A second pass through the pick-up after the call, or the drop-off before everyone sits,
  // would stop the car for nothing or end a ride that has not begun.
  if (type == MissionTrigger::Type::START && clientsTaken_) return;
  if (type == MissionTrigger::Type::FINISH && !tripStarted) return;
  // The zone closes on the accepted entry, before the car brakes, so rolling out and back in
  // cannot report it again.
  SetZoneActive(type == MissionTrigger::Type::START ? tripStartTrigger.Get() : tripEndTrigger.Get(), false);
  const CarManagerCar car = MissionSceneServices::CurrentCar();
  Vexa_CarControllerV3* controller = car ? car.gameObject->GetComponent<Vexa_CarControllerV3>() : nullptr;
  if (!controller) {
    // Without a controller there is nothing to brake, so the ride goes on as if the car had
    // already stopped.
    OnCarStopped(nullptr);
    return;
  }
  // Braking takes time and the mission may be gone when it ends, so the callback holds a Ref and
  // tests it instead of using this.
  engine::Ref<TaxiMission> self(this);
  CarBehaviour::StopCar(*controller, CarBehaviour::FAST_CAR_STOP_TIME, [self](Vexa_CarControllerV3* stopped) {
    if (self) self->OnCarStopped(stopped);
  });
}

void TaxiMission::OnCarStopped(Vexa_CarControllerV3* /*car*/) {
  Log("Car stopped");
  // The ride may have ended while the car was braking, for instance when the clock ran out just
  // inside the drop-off.
  if (!Started() || Finished()) return;
  if (tripStarted) {
    FinishMission(MissionResult::SUCCESS);
  } else if (!clientsTaken_) {
    ClearTargets();
    TakeClients();
  }
}

engine::Transform& TaxiMission::ChestOf(MissionHuman& passenger) {
  engine::Transform* chest = passenger.GetBoneTransform(engine::HumanBodyBones::Chest);
  return chest ? *chest : passenger.transform();
}

void TaxiMission::TakeClients() {
  Log("Taking clients");
  clientsTaken_ = true;
  for (const auto& client : clients) {
    if (!client) continue;
    auto seat = sitPlaces.find(client.Get());
    // The walk ends at the seat's enter position, and that arrival calls
    // Client_onReachDestination, which seats the passenger.
    if (seat != sitPlaces.end() && seat->second) client->MoveToPosition(seat->second->EnterPosition());
    AddTarget(&ChestOf(*client), waitClientTargetTextId, true, false, nullptr, false, true);
  }
}

void TaxiMission::RefreshTargets() {
  ClearTargets();
  if (clientsTaken_) {
    if (tripEndTrigger) ApplyTarget(tripEndTrigger.Get(), destinationTargetTextId, true, true, destinationTargetSprite, false, true);
  } else if (tripStartTrigger) {
    ApplyTarget(tripStartTrigger.Get(), takeClientsTargetTextId, true, true, destinationTargetSprite, false, true);
  }
}

engine::Routine TaxiMission::CreateClientsAsync() {
  const CarManagerCar car = MissionSceneServices::CurrentCar();
  CarBehaviour* behaviour = car ? car.gameObject->GetComponent<CarBehaviour>() : nullptr;
  const int freeSeats = behaviour ? behaviour->FreeSitPlaces() : 0;
  if (!StartPosition) co_return;
  const int spots = static_cast<int>(StartPosition->clients.size());
  const int count = engine::Random::Range(1, spots);
  CityLifeSettings* settings = CityLifeController::Settings();
  // Spots and seats both limit the number: a draw of 3 with 2 free seats creates 2 passengers.
  // Passenger i stands on spot i.
  for (int i = 0; i < count && i < freeSeats; ++i) {
    // StartPosition is tested again on each pass, because loading suspends the routine and the
    // position may go away meanwhile. A name can only come from existing settings, so the check
    // below covers settings as well.
    engine::Transform* spot = StartPosition ? StartPosition->clients[static_cast<std::size_t>(i)].Get() : nullptr;
    const std::string* name = settings ? settings->citizenConfig.RandomPrefabName() : nullptr;
    if (!spot || !name) {
      Log("No passenger spot or pedestrian template: a passenger fewer");
      continue;
    }
    ResourcesInstantiationHelper helper(*name);
    co_await helper.LoadAndInstantiatePrefabAsync(&transform(), spot->Position(), spot->Rotation());
    engine::GameObject* copy = helper.gameObject.Get();
    MissionHuman* client = copy ? MissionHuman::FromPedestrian(*copy) : nullptr;
    if (!client) {
      Log("The pedestrian template " + *name + " made no pedestrian");
      continue;
    }
    client->walkable = true;
    client->Refresh();
    client->SetWalkableArea(settings->allWalkableAreas());
    client->onReachDestination.Subscribe(this, &TaxiMission::Client_onReachDestination);
    client->SetForMission(false, true, false);
    clients.emplace_back(client);
  }
  // Each passenger its own seat; the seats stay free until they sit.
  if (behaviour) {
    for (const auto& client : clients) {
      SitPlace* seat = behaviour->FreeSitPlace();
      if (!seat) break;
      // Occupying the seat makes the next FreeSitPlace call return a different one. All are freed
      // again below; sitPlaces alone keeps the reservation until the passenger sits.
      seat->Occupy();
      sitPlaces[client.Get()].Reset(seat);
    }
  }
  for (auto& [client, seat] : sitPlaces)
    if (seat) seat->Free();
}

engine::Routine TaxiMission::OnMissionStart() {
  co_await TimedMission::OnMissionStart();
  if (!StartPosition || !EndPosition) {
    Log("No ride drawn: the ride is cancelled");
    FinishMission(MissionResult::CANCEL);
    co_return;
  }
  const CarManagerCar car = MissionSceneServices::CurrentCar();
  CarBehaviour* behaviour = car ? car.gameObject->GetComponent<CarBehaviour>() : nullptr;
  if (!behaviour || behaviour->FreeSitPlaces() == 0) {
    // No passenger could ever sit, so the drop-off would never open.
    Log("No free seat in the car: the ride is cancelled");
    FinishMission(MissionResult::CANCEL);
    co_return;
  }
  // Passengers are created before the pick-up opens, so the car cannot stop there while they are
  // still loading.
  co_await CreateClientsAsync();
  if (clients.empty()) {
    // Nobody to seat: the drop-off would never open.
    Log("No passenger came to the pick-up: the ride is cancelled");
    FinishMission(MissionResult::CANCEL);
    co_return;
  }
  clientsTaken_ = false;
  SetZoneActive(tripStartTrigger.Get(), true);
  SetZoneActive(tripEndTrigger.Get(), false);
  RefreshTargets();
}

void TaxiMission::Client_onReachDestination(Citizen* passenger, Vector3 /*destination*/) {
  auto* client = dynamic_cast<MissionHuman*>(passenger);
  if (!client) return;
  RemoveTarget(&ChestOf(*client));
  // Unsubscribed at once, since arrival is raised again every frame and would seat the passenger
  // repeatedly.
  client->onReachDestination.Unsubscribe(this, &TaxiMission::Client_onReachDestination);
  auto seat = sitPlaces.find(client);
  if (seat == sitPlaces.end() || !seat->second) return;
  seat->second->Occupy();
  client->SitInCar(*seat->second);
  // With three passengers the first two arrivals return here and the third starts the trip.
  // Passengers that no longer exist do not hold it up.
  for (const auto& c : clients)
    if (c && !c->IsInCar()) return;
  if (tripStarted) return;
  tripStarted = true;
  SetZoneActive(tripEndTrigger.Get(), true);
  StartMissionTimer();
  if (tripEndTrigger) ApplyTarget(tripEndTrigger.Get(), destinationTargetTextId, true, true, destinationTargetSprite, false, true);
}

engine::Routine TaxiMission::OnMissionEnd(MissionResult result) {
  co_await TimedMission::OnMissionEnd(result);
  ClearTargets();
  const bool won = result == MissionResult::SUCCESS;
  for (const auto& client : clients) {
    if (!client) continue;
    // A passenger still walking to the car drops the boarding handler, or its next arrival would
    // seat it in a ride that is over.
    client->onReachDestination.Unsubscribe(this, &TaxiMission::Client_onReachDestination);
    if (client->IsInCar()) {
      // The seat is read and freed while the passenger still sits in it.
      if (SitPlace* seat = client->SitPlace()) seat->Free();
      client->GetOutFromCar(&transform());
    }
    engine::Transform* spot =
        won && EndPosition && !EndPosition->clients.empty() ? DrivoExtensions::GetRandom(EndPosition->clients).Get() : nullptr;
    if (spot) {
      client->onReachDestination.Subscribe(this, &TaxiMission::OnClientReachRestination_AfterExitCar);
      client->MoveToPosition(spot->Position());
    } else {
      // After a lost or cancelled ride, or without a drop-off spot, the passenger joins the city
      // from where it stands.
      OnClientReachRestination_AfterExitCar(client.Get(), client->transform().Position());
    }
  }
  // The lists are emptied for the next ride while passengers may still be walking; their
  // subscription alone brings them to the city.
  clients.clear();
  sitPlaces.clear();
  // The delay comes from the taxi screen, or from the default of a fresh TaxiMissionUI when the
  // screen is of another kind.
  const float delay = dynamic_cast<TaxiMissionUI*>(ui.Get()) ? static_cast<TaxiMissionUI*>(ui.Get())->showEnterDialogDelay
                                                              : TaxiMissionUI().showEnterDialogDelay;
  StartRoutine(NextRideAfter(delay, won));
}

engine::Routine TaxiMission::NextRideAfter(float delay, bool won) {
  co_await engine::Wait::Seconds(delay);
  // A ride started meanwhile keeps its own positions.
  if (Started() && !Finished()) co_return;
  // Only a won ride puts the next one on the screen. Otherwise it is just drawn, ready for the
  // next entry into the start zone.
  if (won)
    RefreshPositionsAndShowUI();
  else
    RefreshPositions();
}

void TaxiMission::OnClientReachRestination_AfterExitCar(Citizen* passenger, Vector3 /*destination*/) {
  if (!passenger) return;
  // Arrival is raised every frame the pedestrian stands there: hand it over once.
  passenger->onReachDestination.Unsubscribe(this, &TaxiMission::OnClientReachRestination_AfterExitCar);
  passenger->Refresh();
  if (CityLifeSettings* settings = CityLifeController::Settings())
    passenger->SetWalkableArea(settings->citizenConfig.navMeshAgentConfig.walkableMask);
  if (CityLifeController* city = CityLifeController::Instance()) city->AddCitizen(*passenger);
}

void TaxiMission::OnMissionReset() {
  SetZoneActive(tripStartTrigger.Get(), false);
  SetZoneActive(tripEndTrigger.Get(), false);
  // clientsTaken_ is not touched here; OnMissionStart clears it before the pick-up opens.
  tripStarted = false;
}

void TaxiMission::OnMissionDisable() {
  SetZoneActive(tripStartTrigger.Get(), false);
  SetZoneActive(tripEndTrigger.Get(), false);
}

void TaxiMission::OnTimerEnd() {
  // Set before the base handles the timeout, so the reason is in place when TaxiMissionUI reads it
  // for a failed ride.
  failureReason = FailureReason::TIME_OVER;
  TimedMission::OnTimerEnd();
}
