/*
 * Brings police cars into a chase as the mission car nears their spawn points. OnMissionStart
 * copies those points into inactiveSpawnPoints, and Update, on the timer's long-interval ticks,
 * turns the ones in reach into cars and strikes them off, so a point serves once per run. Before a
 * car is created, DeactivateOpponent frees a place in activeOpponents.
 */
#include "crime_missions/destination_pursuit_mission.h"

#include <algorithm>

#include "core/game_timer.h"
#include "core/spawn_points.h"
#include "driving/car_behaviour.h"
#include "driving/vexa_car_controller_v3.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/fields.h"
#include "missions/mission_ui.h"

void DestinationPursuitMission::Describe(engine::Fields& f) {
  OutlawPursuit::Describe(f);
  f("pursuitDistance", pursuitDistance);
  f("maxOpponents", maxOpponents);
}

engine::Routine DestinationPursuitMission::OnMissionStart() {
  // Squared once per run so that Update can compare squared lengths: 100 becomes 10000, and a car
  // 80 away gives 6400, which is in reach.
  squareDistance = pursuitDistance * pursuitDistance;
  co_await OutlawPursuit::OnMissionStart();
  inactiveSpawnPoints.clear();
  if (aiSpawnPoints)
    for (const engine::Ref<engine::Transform>& point : aiSpawnPoints->points())
      if (point) inactiveSpawnPoints.push_back(point);
}

engine::Routine DestinationPursuitMission::StartPursuit() {
  co_await OutlawPursuit::StartPursuit();
  if (EndTrigger) ApplyTarget(EndTrigger.Get(), destinationTargetTextId, true, false, nullptr, false, true);
}

void DestinationPursuitMission::Update() {
  OutlawPursuit::Update();
  if (!Started() || !GameTimer::LongUpdateInterval() || !MissionPlayerCar.transform) return;
  const engine::Vector3 car = MissionPlayerCar.transform->Position();
  // The points in their listed order, so one seed gives one chase.
  for (const engine::Ref<engine::Transform>& point : inactiveSpawnPoints) {
    if (!point || (point->Position() - car).sqrMagnitude() > squareDistance) continue;
    DeactivateOpponent();
    // Struck off after the loop, because erasing here would invalidate the loop's iterators. The
    // point counts as used even if no car comes of it.
    temp.push_back(point);
    if (CarManagerCar police = CreateOpponent(*point)) activeOpponents.push_back(police);
  }
  if (temp.empty()) return;
  std::erase_if(inactiveSpawnPoints, [this](const engine::Ref<engine::Transform>& point) {
    return std::find(temp.begin(), temp.end(), point) != temp.end();
  });
  temp.clear();
}

void DestinationPursuitMission::DeactivateOpponent() {
  std::erase_if(activeOpponents, [](const CarManagerCar& car) { return !car.gameObject; });
  // With a limit of 2 and two cars chasing, one leaves here and the new one makes two again. Past
  // this line the list holds at least one car, so begin() can be dereferenced.
  if (static_cast<int>(activeOpponents.size()) < MaxOpponents() || !MissionPlayerCar.transform) return;
  const engine::Vector3 car = MissionPlayerCar.transform->Position();
  auto farthest = activeOpponents.begin();
  // Below any squared distance, so the first car is taken even at distance 0.
  float best = -1;
  for (auto it = activeOpponents.begin(); it != activeOpponents.end(); ++it) {
    const float distance = (it->transform->Position() - car).sqrMagnitude();
    if (distance > best) {
      best = distance;
      farthest = it;
    }
  }
  Log("Police car dropped out: " + farthest->gameObject->Name());
  farthest->gameObject->SetActive(false);
  activeOpponents.erase(farthest);
}

engine::Routine DestinationPursuitMission::OnMissionEnd(MissionResult result) {
  inactiveSpawnPoints.clear();
  activeOpponents.clear();
  co_await OutlawPursuit::OnMissionEnd(result);
}

engine::Routine DestinationPursuitMission::FinishMissionCoroutine(MissionResult result) {
  if (EndTrigger) EndTrigger->gameObject().SetActive(false);
  if (!IsRestarting() && ui) co_await ui->ShowPreloaderAsync();
  if (MissionPlayerCar.controller) CarBehaviour::StopCar(*MissionPlayerCar.controller, 2, {});
  co_await OutlawPursuit::FinishMissionCoroutine(result);
}
