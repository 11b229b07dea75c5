/*
 * Gathers the car's parts, seats, obstacles and dynamic parts at wake-up, then drives them from
 * two inputs: the camera's distance picks the combined or separated body, and the car's speed
 * switches the navigation obstacles. Part events feed one open flag, which holds back the change
 * to the combined body. Body changes go through UpdateChasis, which also hangs dynamic parts on
 * the part that suits the body. The static StopCar functions use none of this state and act only
 * on the controller they are given.
 */
#include "driving/car_behaviour.h"

#include <algorithm>

#include "core/game_timer.h"
#include "core/static_camera.h"
#include "driving/car_part.h"
#include "driving/dynamic_part.h"
#include "driving/interactive_car_part.h"
#include "driving/internal_thumbs_manager.h"
#include "driving/sit_place.h"
#include "driving/vexa_car_controller_v3.h"
#include "engine/log/debug.h"
#include "engine/math/mathf.h"
#include "engine/navigation/nav_mesh_obstacle.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/reflect/fields.h"
#include "engine/runtime/time.h"

namespace {

engine::Rigidbody* BodyOf(Vexa_CarControllerV3& car) {
  return car.rigid ? car.rigid.Get() : car.GetComponent<engine::Rigidbody>();
}

engine::Routine GradualStop(Vexa_CarControllerV3& car, float time, CarBehaviour::CarStopped onCarStopped) {
  engine::Ref<engine::Rigidbody> rig = BodyOf(car);
  float timer = time;
  for (;;) {
    if (!rig || timer < 0) {
      if (onCarStopped) onCarStopped(&car);
      co_return;
    }
    car.gasInput = 0;
    car.handbrakeInput = 0.8f;
    const engine::Vector3 v = rig->Velocity();
    rig->SetVelocity(v + (engine::Vector3{} - v) * engine::Mathf::Clamp01(1 - timer));
    co_await engine::Wait::NextFrame();
    timer -= engine::Time::deltaTime();
  }
}

}  // namespace

void CarBehaviour::Awake() {
  controller = GetComponent<Vexa_CarControllerV3>();
  internalThumbs = GetComponent<InternalThumbsManager>();
  // The chassis is a part too, so accessories can be sent back to it.
  if (controller && controller->chassis && !controller->chassis->GetComponent<CarPart>())
    controller->chassis->AddComponent<CarPart>().type = CarPartType::CHASIS;
  // Filled after the chassis has got its part, so the lookup can find that one too. UpdateChasis
  // comes last: it needs these lists, and it can switch off a body whose seats and obstacles the
  // active-only lookups would then miss.
  parts.clear();
  for (CarPart* part : GetComponentsInChildren<CarPart>(true)) parts.emplace_back(part);
  sitPlaces.clear();
  for (SitPlace* seat : GetComponentsInChildren<SitPlace>()) sitPlaces.emplace_back(seat);
  obstacles.clear();
  for (engine::NavMeshObstacle* o : GetComponentsInChildren<engine::NavMeshObstacle>()) obstacles.emplace_back(o);
  dynamicParts.clear();
  for (DynamicPart* d : GetComponentsInChildren<DynamicPart>(true)) dynamicParts.emplace_back(d);
  mainCollider.Reset();
  if (combinedChasis) {
    for (engine::MeshCollider* c : GetComponentsInChildren<engine::MeshCollider>(true))
      if (!c->isTrigger && !c->transform().IsChildOf(*combinedChasis)) {
        mainCollider = c;
        break;
      }
  }
  UpdateChasis();
}

void CarBehaviour::OnEnable() {
  // Without a vehicle controller there is no car to measure or stop.
  if (!controller) {
    SetEnabled(false);
    return;
  }
  for (const auto& part : parts) {
    if (!part) continue;
    part->onOpenStateChanged.Subscribe(this, &CarBehaviour::OnPartOpenStateChanged);
    // OnDisable works from this list and not from parts, so handlers come off exactly the parts
    // that got one, even if parts has changed meanwhile.
    listened_.push_back(part);
  }
}

void CarBehaviour::OnDisable() {
  for (const auto& part : listened_)
    if (part) part->onOpenStateChanged.Unsubscribe(this, &CarBehaviour::OnPartOpenStateChanged);
  listened_.clear();
}

void CarBehaviour::OnPartOpenStateChanged(CarPart* part, bool isOpened) {
  // The scan includes the reporting part, so on closing its IsOpened must already be false. With
  // two doors open, closing one leaves the flag true. The flag is set before the event, so
  // listeners read the new value.
  bool any = isOpened;
  for (const auto& p : parts)
    if (!any && p && p->IsOpened()) any = true;
  anyCarPartOpened_ = any;
  onCarPartStateChanged.Raise(part, isOpened);
}

void CarBehaviour::LateUpdate() {
  if (GameTimer::LongUpdateInterval() && dynamicChasisType) {
    const float d = StaticCamera::DistanceFromCamera(transform().Position());
    // With the distance at 7, a car at 7.5 m with nothing open combines, and one at exactly 7 m
    // separates. Only combining waits for closed parts.
    if (d > combinedChasisDistance && chasisType == ChasisType::SEPARATED && !anyCarPartOpened_) {
      chasisType = ChasisType::COMBINED;
      UpdateChasis();
    } else if (d <= combinedChasisDistance && chasisType == ChasisType::COMBINED) {
      chasisType = ChasisType::SEPARATED;
      UpdateChasis();
    }
  }
  if (GameTimer::MediumUpdateInterfal() && controller) {
    const float speed = controller->speed;
    for (const auto& o : obstacles) {
      if (!o) continue;
      // Off from 10 upward, carving only below 5: at 9.9 the obstacle is on without carving, at
      // 4.9 it carves.
      o->SetEnabled(speed < NAV_MESH_OBSTACLE_DISABLE_SPEED);
      o->carving = speed < NAV_MESH_OBSTACLE_CARVING_SPEED;
    }
  }
}

void CarBehaviour::SetChasis(ChasisType type) {
  chasisType = type;
  UpdateChasis();
}

void CarBehaviour::UpdateChasis() {
  onChasisStartUpdate.Raise(chasisType);
  if (combinedChasis) combinedChasis->gameObject().SetActive(chasisType == ChasisType::COMBINED);
  if (separatedChasis) separatedChasis->gameObject().SetActive(chasisType == ChasisType::SEPARATED);
  // Cabin buttons exist only in the detailed body.
  if (internalThumbs) internalThumbs->SetEnabled(chasisType == ChasisType::SEPARATED);
  onChasisTypeUpdated.Raise(chasisType);
  // Comes after onChasisTypeUpdated, so listeners of that event still see the dynamic parts under
  // their former parents.
  for (const auto& d : dynamicParts)
    if (d) MakeCarPartChild(d->transform(), d->separateParent, d->combinedParent);
}

CarPart* CarBehaviour::Get(CarPartType type) const {
  for (const auto& part : parts)
    if (part && part->type == type) return part.Get();
  return nullptr;
}

bool CarBehaviour::IsCarPartOpened(CarPartType type) const {
  CarPart* part = Get(type);
  return part && part->IsOpened();
}

// Looks the parts up anew and finds active ones only, so while the combined body is shown, parts
// under the separated body keep their state.
void CarBehaviour::SetAllPartsOpened(bool opened, bool withAnimation) {
  for (InteractiveCarPart* part : GetComponentsInChildren<InteractiveCarPart>()) part->SetOpened(opened, withAnimation);
}

SitPlace* CarBehaviour::FreeSitPlace() const {
  for (const auto& seat : sitPlaces)
    if (seat && !seat->Occupied()) return seat.Get();
  return nullptr;
}

int CarBehaviour::FreeSitPlaces() const {
  int n = 0;
  for (const auto& seat : sitPlaces)
    if (seat && !seat->Occupied()) ++n;
  return n;
}

void CarBehaviour::MakeCarPartChild(engine::Transform& obj, CarPartType separate, CarPartType combined) {
  const CarPartType type = chasisType == ChasisType::SEPARATED ? separate : combined;
  CarPart* part = Get(type);
  if (!part) {
    // The body swaps often; the template's gap is worth one line per object and part.
    const std::pair<int, CarPartType> key{obj.gameObject().GetInstanceID(), type};
    if (std::find(warnedMissing_.begin(), warnedMissing_.end(), key) != warnedMissing_.end()) return;
    warnedMissing_.push_back(key);
    engine::Debug::LogWarning("The car {0} has no part {1} for {2}; it stays where it is", gameObject().Name(),
                              static_cast<int>(type), obj.gameObject().Name());
    return;
  }
  obj.SetParent(&part->transform(), true);
}

void CarBehaviour::SetColliderEnabled(bool enabled) {
  if (mainCollider) mainCollider->SetEnabled(enabled);
}

void CarBehaviour::StopCar(Vexa_CarControllerV3& car, float time, CarStopped onCarStopped) {
  // An inactive car runs no routines: stop it at once so the caller still hears back.
  if (!car.IsActiveAndEnabled()) {
    StopCar(car, std::move(onCarStopped));
    return;
  }
  // The routine belongs to the controller: if that is disabled first, the stop ends there and
  // onCarStopped is not called.
  car.StartRoutine(GradualStop(car, time, std::move(onCarStopped)));
}

void CarBehaviour::StopCar(Vexa_CarControllerV3& car, CarStopped onCarStopped) {
  if (engine::Rigidbody* rig = BodyOf(car)) {
    rig->SetVelocity({});
    rig->SetAngularVelocity({});
    rig->ResetInertiaTensor();
  }
  car.gasInput = 0;
  if (onCarStopped) onCarStopped(&car);
}

void CarBehaviour::Describe(engine::Fields& f) {
  // The collected lists are not described here, since Awake clears and refills them.
  engine::Behaviour::Describe(f);
  f("chasisType", chasisType);
  f("combinedChasis", combinedChasis);
  f("separatedChasis", separatedChasis);
  f("dynamicChasisType", dynamicChasisType);
  f("combinedChasisDistance", combinedChasisDistance);
}
