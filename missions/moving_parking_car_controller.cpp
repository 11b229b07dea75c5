/*
 * Starts a parked car when a collider of a chosen layer enters the trigger, then moves it frame by
 * frame towards its target, with the step read from a curve.
 */
#include "missions/moving_parking_car_controller.h"

#include "core/utilities.h"
#include "engine/math/vector3.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/collider.h"
#include "engine/reflect/fields.h"

using engine::Vector3;

void MovingParkingCarController::Describe(engine::Fields& f) {
  f("carLayer", carLayer);
  f("movingCar", movingCar);
  f("targetPoint", targetPoint);
  f("carSpeedByPassedDistance", carSpeedByPassedDistance);
}

void MovingParkingCarController::OnTriggerEnter(engine::Collider& other) {
  if (isCarMoving || !TZ::Global::Utilities::IsMaskContainsLayer(carLayer, other.gameObject().Layer())) return;
  // Set before the routine starts, so further colliders cannot start a second one. It also stays
  // set if the routine returns at once.
  isCarMoving = true;
  StartRoutine(MoveCarCoroutine());
}

engine::Routine MovingParkingCarController::MoveCarCoroutine() {
  if (!movingCar || !targetPoint) co_return;
  const float total = Vector3::Distance(movingCar->Position(), targetPoint->Position());
  // A car already on its target has no way to cover.
  if (total <= 0) co_return;
  for (;;) {
    // Checked again after every wait, because either object may be gone by the next frame.
    if (!movingCar || !targetPoint) co_return;
    const Vector3 target = targetPoint->Position();
    // With 10 metres in total and 4 left, this is 0.6.
    const float passed = 1 - Vector3::Distance(movingCar->Position(), target) / total;
    if (passed > 1) co_return;
    // The curve value is a step per frame, not scaled by frame time. MoveTowards does not pass the
    // target.
    movingCar->SetPosition(Vector3::MoveTowards(movingCar->Position(), target, carSpeedByPassedDistance.Evaluate(passed)));
    co_await engine::Wait::NextFrame();
  }
}
