/*
 * Spawns pedestrians and traffic cars around the camera and returns them to the pool, using three
 * routines started in OnEnable. The two spawn cycles refresh their candidate lists from the copied
 * camera pose, then add at most one copy per pass while the owned list is below its maximum.
 * DespawnCheck prunes those owned lists by distance and view direction. Between passes the copies
 * report reached destinations and are either sent on or taken back. TakeBack drops the handlers
 * before pooling, and OnDisable empties both lists, so enabling again starts from nothing.
 */
#include "city/city_life_controller.h"

#include <string>

#include "car_model/material_painter.h"
#include "car_model/renderer_holder.h"
#include "city/citizen.h"
#include "city/city_life_settings.h"
#include "city/traffic_car_v2.h"
#include "city/traffic_point.h"
#include "core/drivo_extensions.h"
#include "core/prefab_pool.h"
#include "core/resources_instantiation_helper.h"
#include "core/static_camera.h"
#include "engine/math/random.h"
#include "engine/object/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/reflect/fields.h"
#include "engine/render/renderer.h"
#include "engine/runtime/world_local.h"

using engine::Vector3;

namespace {
// One slot per engine world, so two worlds alive at once each find their own controller.
struct CurrentController {
  engine::Ref<CityLifeController> controller;
};

}  // namespace

CityLifeController* CityLifeController::Instance() {
  return engine::WorldLocal<CurrentController>().controller.Get();
}

CityLifeSettings* CityLifeController::Settings() { return CityLifeSettings::Instance(); }

// Run-time state such as the squared ranges, the owned lists and the no-spawn boxes is not
// described here.
void CityLifeController::Describe(engine::Fields& f) {
  f("citizenMaxCount", citizenMaxCount);
  f("citizenMinDistance", citizenMinDistance);
  f("citizenMaxDistance", citizenMaxDistance);
  f("citizenPointsShown", citizenPointsShown);
  f("citizenPointsContainer", citizenPointsContainer);
  f("trafficMaxCount", trafficMaxCount);
  f("trafficMinDisance", trafficMinDisance);
  f("trafficMaxDistance", trafficMaxDistance);
  f("randomTrafficColors", randomTrafficColors);
}

void CityLifeController::Awake() {
  // Squared once for the ring test in UpdateTrafficPoints, while the despawn checks read
  // trafficMaxDistance itself. Code that changes a range later must update its square too, or the
  // spawn ring stays where it was.
  trafficMinDisanceSqr = trafficMinDisance * trafficMinDisance;
  trafficMaxDistanceSqr = trafficMaxDistance * trafficMaxDistance;
  engine::WorldLocal<CurrentController>().controller.Reset(this);
  trafficAllPoints.clear();
  for (TrafficPoint* point : GetComponentsInChildren<TrafficPoint>(true)) trafficAllPoints.emplace_back(point);
}

void CityLifeController::OnDestroy() {
  auto& current = engine::WorldLocal<CurrentController>().controller;
  // If a second controller woke after this one, the slot already holds the newer one and must not
  // be cleared by the older one's end.
  if (current.Get() == this) current.Reset();
}

void CityLifeController::OnEnable() {
  // Taken before the routines start, so their first pass measures from the present camera and not
  // from the pose left when the component was last disabled.
  UpdateCameraPose();
  StartRoutine(CitizensCycle());
  StartRoutine(TrafficCycle());
  StartRoutine(DespawnCheck());
}

void CityLifeController::Start() { UpdateCameraPose(); }

void CityLifeController::Update() { UpdateCameraPose(); }

void CityLifeController::UpdateCameraPose() {
  cameraPosition = StaticCamera::Position();
  lookDirection = StaticCamera::Direction();
}

void CityLifeController::OnDisable() {
  // The routines (and any template load in flight with its copy) end with the component; what
  // it owns goes back to the pool, cars first.
  const bool leaving = gameObject().IsDestroyRequested();
  std::vector<engine::Ref<TrafficCarV2>> cars;
  // Swapping empties the member list before the first copy is touched, so nothing called during
  // the loop can find or change an entry that is being given back.
  cars.swap(trafficCars);
  for (auto& car : cars)
    if (car) {
      // When the controller's own object is being destroyed, its copies are not pooled; removing
      // the handlers is enough to keep them from calling a dead controller.
      if (leaving)
        car->onReachDestination.Unsubscribe(this, &CityLifeController::OnTrafficReachDestination);
      else
        TakeBack(*car);
    }
  std::vector<engine::Ref<Citizen>> people;
  people.swap(citizens);
  for (auto& citizen : people)
    if (citizen) {
      if (leaving) {
        citizen->onReachDestination.Unsubscribe(this, &CityLifeController::OnCitizenReachDestination);
        citizen->onRequestDestination.Unsubscribe(this, &CityLifeController::OnCitizenRequestDestination);
      } else {
        TakeBack(*citizen);
      }
    }
}

bool CityLifeController::IsInFront(const Vector3& point) {
  // Reads the live camera, not the copied pose. Looking along +z from the origin, a point at (30,
  // 0, 0.1) gives 0.1 and fails, while (30, 0, 1) gives 1 and passes, however far to the side it
  // lies.
  return Vector3::Dot(StaticCamera::Direction(), point - StaticCamera::Position()) > MIN_SPAWN_VECTOR_DOT;
}

Vector3 CityLifeController::RandomCitizenPoint() const { return DrivoExtensions::GetRandom(citizenPoints); }

TrafficPoint* CityLifeController::RandomTrafficPoint() const {
  return DrivoExtensions::GetRandom(trafficPoints).Get();
}

engine::Color CityLifeController::RandomTrafficColor() const { return DrivoExtensions::GetRandom(randomTrafficColors); }

bool CityLifeController::IsSpawnPointValid(const Vector3& point) const {
  // With no boxes set, every point is valid. SpawnCitizen asks this question; the traffic spawn
  // does not.
  for (const engine::Bounds& box : customObstaclesData)
    if (box.Contains(point)) return false;
  return true;
}

// ---- pedestrians ----

void CityLifeController::UpdateCitizenPoints() {
  citizenPoints.clear();
  CityLifeSettings* settings = Settings();
  if (!settings) return;
  // Points are trigger spheres, so this query is the one that counts triggers.
  const float minSqr = citizenMinDistance * citizenMinDistance;
  // The outer limit is left to the query, which tests the colliders. Only the inner radius is
  // checked by hand below, and a point exactly on it stays in.
  for (engine::Collider* c : engine::Physics::OverlapSphere(cameraPosition, citizenMaxDistance,
                                                           settings->citizenConfig.pointMask(),
                                                           engine::QueryTriggerInteraction::Collide)) {
    const Vector3 p = c->transform().Position();
    if ((p - cameraPosition).sqrMagnitude() >= minSqr) citizenPoints.push_back(p);
  }
}

engine::Routine CityLifeController::CitizensCycle() {
  CityLifeSettings* settings = Settings();
  // Read once when the routine starts, so a changed updateTime takes effect after the controller
  // is next enabled.
  const float interval = settings ? settings->citizenConfig.updateTime : 0.25f;
  for (;;) {
    UpdateCitizenPoints();
    // Awaiting the spawn holds this cycle until the load ends, so two pedestrian loads never
    // overlap and the count tested here cannot be overtaken by another spawn of this cycle.
    if (static_cast<int>(citizens.size()) < citizenMaxCount) co_await SpawnCitizen();
    co_await engine::Wait::Seconds(interval);
  }
}

engine::Routine CityLifeController::SpawnCitizen() {
  if (citizenPoints.empty() || !StaticCamera::Initialized()) co_return;
  Vector3 point = RandomCitizenPoint();
  // One draw plus up to five redraws. If all six lie behind, the last is used anyway, so a camera
  // facing away from the candidates still gets pedestrians.
  for (int i = 0; i < MAX_ITERATIONS_TO_FIND_PLACE && !IsInFront(point); ++i) point = RandomCitizenPoint();
  // A point in a no-spawn box ends this attempt without another draw; the next cycle tries again.
  if (!IsSpawnPointValid(point)) co_return;
  CityLifeSettings* settings = Settings();
  const std::string* name = settings ? settings->citizenConfig.RandomPrefabName() : nullptr;
  if (!name) co_return;
  // The helper lives in this routine: stopping the controller mid-load drops the load, and no
  // copy is made for a controller that is off.
  ResourcesInstantiationHelper helper(*name);
  co_await helper.LoadAndInstantiatePrefabAsync(&transform(), point, engine::Quaternion::identity);
  engine::GameObject* copy = helper.gameObject.Get();
  if (!copy) co_return;
  Citizen* citizen = copy->GetComponent<Citizen>();
  if (!citizen) {
    // A template without a Citizen is of no use here, yet its copy came from the pool and has to
    // go back there.
    PrefabPool::Destroy(copy, POOL_CACHE_TIME);
    co_return;
  }
  AddCitizen(*citizen);
}

// The maximum is not checked, so pedestrians handed over from elsewhere may lift the count above
// it; the cycle then just stops spawning until enough have gone.
void CityLifeController::AddCitizen(Citizen& citizen) {
  citizens.emplace_back(&citizen);
  citizen.walkable = true;
  citizen.Refresh();
  // Subscribed after Refresh and before the first move, so the handlers are in place on a
  // refreshed copy when it sets off.
  citizen.onReachDestination.Subscribe(this, &CityLifeController::OnCitizenReachDestination);
  citizen.onRequestDestination.Subscribe(this, &CityLifeController::OnCitizenRequestDestination);
  citizen.MoveToPosition(RandomCitizenPoint());
}

void CityLifeController::OnCitizenReachDestination(Citizen* citizen, Vector3 destination) {
  if (!citizen) return;
  // The destination reached is measured, not the pedestrian. Here the full range counts in all
  // directions; the stricter half range behind the camera is left to DespawnCheck.
  if (Vector3::Distance(cameraPosition, destination) > citizenMaxDistance) {
    std::erase_if(citizens, [citizen](const engine::Ref<Citizen>& c) { return c.Get() == citizen; });
    TakeBack(*citizen);
    return;
  }
  citizen->MoveToPosition(RandomCitizenPoint());
}

void CityLifeController::OnCitizenRequestDestination(Citizen* citizen) {
  // Treats the place where the pedestrian stands as the destination reached: in range it gets a
  // new target, out of range it goes back to the pool.
  if (citizen) OnCitizenReachDestination(citizen, citizen->transform().Position());
}

void CityLifeController::TakeBack(Citizen& citizen) {
  // Both handlers go, so a copy reused elsewhere before its next Refresh reports to nobody here.
  citizen.onReachDestination.Unsubscribe(this, &CityLifeController::OnCitizenReachDestination);
  citizen.onRequestDestination.Unsubscribe(this, &CityLifeController::OnCitizenRequestDestination);
  // Ended before pooling, so no routine of the old walk is left to act on the idle copy.
  citizen.StopAllRoutines();
  PrefabPool::Destroy(&citizen.gameObject(), POOL_CACHE_TIME);
}

// ---- traffic ----

void CityLifeController::UpdateTrafficPoints() {
  trafficPoints.clear();
  for (auto& point : trafficAllPoints) {
    // The references are weak: a point destroyed since Awake reads as null and is skipped.
    if (!point) continue;
    const float sqr = (point->transform().Position() - cameraPosition).sqrMagnitude();
    // Half-open ring: with 50 and 300, a point at 50 m gives 2500 and is in, one at 300 m gives
    // 90000 and is out.
    if (sqr >= trafficMinDisanceSqr && sqr < trafficMaxDistanceSqr) trafficPoints.push_back(point);
  }
}

engine::Routine CityLifeController::TrafficCycle() {
  CityLifeSettings* settings = Settings();
  const float interval = settings ? settings->trafficConfig.updateTime : 0.25f;
  for (;;) {
    UpdateTrafficPoints();
    // As with pedestrians, one car at most per pass, and the next pass waits for its load.
    if (static_cast<int>(trafficCars.size()) < trafficMaxCount) co_await SpawnTrafficCar();
    co_await engine::Wait::Seconds(interval);
  }
}

engine::Routine CityLifeController::SpawnTrafficCar() {
  if (trafficPoints.empty() || !StaticCamera::Initialized()) co_return;
  TrafficPoint* next = nullptr;
  Vector3 segment;
  Vector3 position;
  for (int i = 0;; ++i) {
    TrafficPoint* from = RandomTrafficPoint();
    next = from ? from->RandomNextPoint() : nullptr;
    if (!next) co_return;  // a dead end gives no segment to spawn on
    const Vector3 a = from->transform().Position();
    segment = next->transform().Position() - a;
    // A uniform place along the segment: from z = 50 to z = 100, a draw of 0.5 gives z = 75.
    position = a + segment * engine::Random::Range(0.0f, 1.0f);
    // The sixth draw (i = 5) is accepted wherever it lies, which also bounds the loop.
    if (i >= MAX_ITERATIONS_TO_FIND_PLACE || IsInFront(position)) break;
  }
  CityLifeSettings* settings = Settings();
  if (!settings) co_return;
  // Other cars block the place; trigger volumes on the layer do not.
  if (!engine::Physics::OverlapSphere(position, TRAFFIC_SPAWN_CLEAR_RADIUS, settings->trafficConfig.layerMask(),
                                      engine::QueryTriggerInteraction::Ignore)
           .empty())
    co_return;
  const std::string* name = settings->trafficConfig.RandomPrefabName();
  if (!name) co_return;
  // The load spans frames in which the point may be destroyed. The reference turns null then,
  // where the raw pointer would dangle, and the check after the load gives the copy back.
  engine::Ref<TrafficPoint> target(next);
  ResourcesInstantiationHelper helper(*name);
  co_await helper.LoadAndInstantiatePrefabAsync(&transform(), position, engine::Quaternion::identity);
  engine::GameObject* copy = helper.gameObject.Get();
  if (!copy) co_return;
  TrafficCarV2* car = copy->GetComponent<TrafficCarV2>();
  if (!car || !target) {
    PrefabPool::Destroy(copy, POOL_CACHE_TIME);
    co_return;
  }
  car->onReachDestination.Subscribe(this, &CityLifeController::OnTrafficReachDestination);
  // Two points at the same place give no direction to look along, so the car keeps the identity
  // rotation it was made with.
  if (segment.sqrMagnitude() > 0) car->transform().SetRotation(engine::Quaternion::LookRotation(segment));
  // A reused copy would otherwise carry its last run's motion and controls into this one.
  car->StopMotion();
  // Comes after StopMotion, so the reset cannot wipe out what the new target sets.
  car->MoveToPoint(target.Get());
  trafficCars.emplace_back(car);
  if (CarChasisRenderer* chasis = copy->GetComponentInChildren<CarChasisRenderer>()) {
    if (engine::Renderer* renderer = chasis->Renderer()) {
      // The tint goes on the renderer's own material, so the template and the other cars made from
      // it keep their colours.
      if (engine::Material* own = renderer->material()) {
        MaterialPainter::ApplyTint(own, RandomTrafficColor());
        renderer->SetSharedMaterial(own);
      }
    }
  }
}

void CityLifeController::OnTrafficReachDestination(TrafficCarV2* car, TrafficPoint* point) {
  if (!car || !point) return;
  // Measured to the point reached, and over the full range whichever way the camera looks.
  if (Vector3::Distance(cameraPosition, point->transform().Position()) > trafficMaxDistance) {
    std::erase_if(trafficCars, [car](const engine::Ref<TrafficCarV2>& c) { return c.Get() == car; });
    TakeBack(*car);
    return;
  }
  car->MoveToPoint(point->RandomNextPoint());
}

void CityLifeController::TakeBack(TrafficCarV2& car) {
  car.onReachDestination.Unsubscribe(this, &CityLifeController::OnTrafficReachDestination);
  PrefabPool::Destroy(&car.gameObject(), POOL_CACHE_TIME);
}

// ---- despawn ----

engine::Routine CityLifeController::DespawnCheck() {
  for (;;) {
    // The first check runs as soon as the routine does; the wait comes after it. Unlike the spawn
    // cycles, the interval is read anew on each pass.
    CheckCitizens();
    CheckTrafficCars();
    CityLifeSettings* settings = Settings();
    const float interval =
        settings ? settings->citizenConfig.updateTime + settings->trafficConfig.updateTime : 0.5f;
    co_await engine::Wait::Seconds(interval);
  }
}

namespace {
// Whether an owned object at offset v from the camera is out of its range: ahead it may be as far
// as the range, behind or beside only half of it.
bool OutOfRange(const Vector3& v, const Vector3& look, float range) {
  // For a range of 150, a pedestrian 80 m behind has 6400 against 75 * 75 = 5625 and is out; one
  // 100 m ahead has 10000 against 22500 and stays. Exactly on the limit counts as in range.
  const float limit = Vector3::Dot(look, v) <= CityLifeController::MIN_SPAWN_VECTOR_DOT ? range * 0.5f : range;
  return v.sqrMagnitude() > limit * limit;
}
}  // namespace

void CityLifeController::CheckCitizens() {
  // Backwards, so that erasing an entry shifts only those already checked.
  for (std::size_t i = citizens.size(); i-- > 0;) {
    Citizen* citizen = citizens[i].Get();
    if (citizen && citizen->gameObject().ActiveInHierarchy() &&
        !OutOfRange(citizen->transform().Position() - cameraPosition, lookDirection, citizenMaxDistance))
      continue;
    // Entries whose object is gone are dropped here as well; an inactive or distant one is also
    // given back below.
    citizens.erase(citizens.begin() + static_cast<std::ptrdiff_t>(i));
    if (citizen) TakeBack(*citizen);
  }
}

void CityLifeController::CheckTrafficCars() {
  for (std::size_t i = trafficCars.size(); i-- > 0;) {
    TrafficCarV2* car = trafficCars[i].Get();
    if (car && car->gameObject().ActiveInHierarchy() &&
        !OutOfRange(car->transform().Position() - cameraPosition, lookDirection, trafficMaxDistance))
      continue;
    // The raw pointer was read before this, since erasing destroys the reference it came from.
    trafficCars.erase(trafficCars.begin() + static_cast<std::ptrdiff_t>(i));
    if (car) TakeBack(*car);
  }
}
