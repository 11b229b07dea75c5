#include "apps/drivo/city_report.h"

#include "city/citizen.h"
#include "city/city_life_controller.h"
#include "city/crosswalk_controller.h"
#include "city/traffic_car_v2.h"
#include "city/traffic_point.h"
#include "engine/engine.h"

namespace drivo {

namespace {

// Held by a red light: its target is a closed crosswalk point and it is in the zone where the
// car brakes for it.
bool AtRed(const TrafficCarV2& car) {
  const TrafficPoint* target = car.TargetPoint();
  if (!target || !target->IsCrosswalk || target->IsCurrentCrosswalkPhase) return false;
  const float distance = (target->transform().Position() - car.transform().Position()).magnitude();
  return distance < 2 * car.crosswalkStopDistance;
}

}  // namespace

std::string CityReport() {
  const CityLifeController* city = CityLifeController::Instance();
  if (!city) return {};
  int cars = 0, atRed = 0;
  for (const auto& car : city->trafficCars) {
    if (!car) continue;
    ++cars;
    if (AtRed(*car)) ++atRed;
  }
  int people = 0, waiting = 0, crossing = 0;
  for (const auto& citizen : city->citizens) {
    if (!citizen) continue;
    ++people;
    if (citizen->IsWaitingCrosswalk) ++waiting;
    if (citizen->IsPassingCrosswalk) ++crossing;
  }
  std::string line = engine::Format("City: {0} cars ({1} at red), {2} pedestrians ({3} waiting, {4} crossing)", cars,
                                    atRed, people, waiting, crossing);
  // Looked up per report (every few seconds), not kept: the scene may change under the log.
  const CrosswalkController* junction = nullptr;
  for (const CrosswalkController* c : engine::World::Current().FindObjectsOfType<CrosswalkController>()) {
    if (!junction) junction = c;
    if (c->gameObject().Name() == "North") {
      junction = c;
      break;
    }
  }
  if (junction) line += engine::Format(", junction {0} phase {1}", junction->gameObject().Name(), junction->currentPhaseIndex);
  return line;
}

std::string CityLimitsReport() {
  const CityLifeController* city = CityLifeController::Instance();
  if (!city) return {};
  return engine::Format("City limits: {0} cars, {1} pedestrians", city->TrafficMaxCount(), city->CitizensMaxCount());
}

}  // namespace drivo
