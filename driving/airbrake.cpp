/*
 * Swings a flap towards a rest, turning or braking rotation, depending on the car's speed and
 * input. The target is chosen only on the timer's ticks, while the movement towards it runs on
 * every update.
 */
#include "driving/airbrake.h"

#include "core/game_timer.h"
#include "driving/vexa_car_controller_v3.h"
#include "engine/object/transform.h"
#include "engine/reflect/fields.h"
#include "engine/runtime/time.h"

using engine::Quaternion;

bool Airbrake::TurnCondition() const {
  if (!carController) return false;
  // With a minimalInput of 0.1, a steer of 0.3 raises the right flap and -0.3 the other; 0.05
  // raises neither.
  return type == Type::Right ? carController->steerInput > minimalInput : carController->steerInput < -minimalInput;
}

void Airbrake::Awake() {
  cachedTransform = &transform();
  // Starting with the target at rest keeps the flap still until the first choice.
  initRotation = targetRotation = cachedTransform->LocalRotation();
  carController = GetComponentInParent<Vexa_CarControllerV3>();
}

void Airbrake::ChooseTarget() {
  // Rest is the default, so slowing down or a missing controller folds the flap.
  targetRotation = initRotation;
  if (!carController || !(carController->speed > minimalSpeed)) return;
  // Turning is tested first and wins over braking.
  if (TurnCondition())
    targetRotation = Quaternion::Euler(turnTarget);
  else if (carController->brakeInput > minimalInput)
    targetRotation = Quaternion::Euler(brakeTarget);
}

void Airbrake::Update() {
  if (GameTimer::MediumUpdateInterfal()) ChooseTarget();
  const Quaternion current = cachedTransform->LocalRotation();
  if (!(current == targetRotation))
    cachedTransform->SetLocalRotation(
        Quaternion::RotateTowards(current, targetRotation, moveSpeed * engine::Time::deltaTime()));
}

void Airbrake::Describe(engine::Fields& f) {
  Behaviour::Describe(f);
  f("type", type);
  f("dependent", dependent);
  f("brakeTarget", brakeTarget);
  f("turnTarget", turnTarget);
  f("minimalInput", minimalInput);
  f("minimalSpeed", minimalSpeed);
  f("moveSpeed", moveSpeed);
}
