/*
 * Adjusts the orbit distance before the base class takes its orbit step. The zoom runs only with a
 * collider set and the target away from the position stored in Awake, so SetTargetPosition
 * switches it on and ReleaseTarget off.
 */
#include "ownership/paint_car_service_camera.h"

#include <algorithm>

#include "core/game_timer.h"
#include "engine/math/mathf.h"
#include "engine/object/transform.h"
#include "engine/physics/collider.h"
#include "engine/runtime/time.h"

void PaintCarServiceCamera::Describe(engine::Fields& f) {
  CarServiceCamera::Describe(f);
  f("paintDistance", paintDistance);
  f("maxPaintDistance", maxPaintDistance);
  f("minThrashhold", minThrashhold);
  f("maxThrashhold", maxThrashhold);
  f("step", step);
  f("distanceChangeSpeed", distanceChangeSpeed);
}

void PaintCarServiceCamera::Awake() {
  if (target) initTargetPosition = target->Position();
  initDistance = distance;
  disaribleDistance = distance;
}

void PaintCarServiceCamera::Update() {
  if (CurrentCollider && target && target->Position() != initTargetPosition) {
    if (GameTimer::ShortUpdateInterfal()) {
      const engine::Vector3 position = transform().Position();
      const float d2 = (CurrentCollider->bounds().ClosestPoint(position) - position).sqrMagnitude();
      // With limits 0.5 and 2 it backs off nearer than about 0.71 units and closes in beyond about
      // 1.41; between them the wanted distance stays, which prevents hunting.
      if (d2 < minThrashhold)
        disaribleDistance = distance + step;
      else if (d2 > maxThrashhold)
        disaribleDistance = distance - step;
    }
    distance = engine::Mathf::MoveTowards(distance, disaribleDistance, distanceChangeSpeed * engine::Time::deltaTime());
    // The max keeps the upper bound from falling below the lower, which std::clamp requires.
    distance = std::clamp(distance, paintDistance, std::max(paintDistance, maxPaintDistance));
  }
  CarServiceCamera::Update();
}

void PaintCarServiceCamera::OnDrag(engine::PointerEventData& data) { CarServiceCamera::OnDrag(data); }

void PaintCarServiceCamera::SetTargetPosition(const engine::Vector3& position) {
  if (target) target->SetPosition(position);
  distance = paintDistance;
  disaribleDistance = paintDistance;
}

void PaintCarServiceCamera::ReleaseTarget() {
  SetTargetPosition(initTargetPosition);
  // Must follow SetTargetPosition, which sets the distance to paintDistance.
  distance = initDistance;
}
