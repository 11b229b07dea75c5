/*
 * Turns stick and drag input into calls on the FPSController that Awake looks up. OnMove just
 * stores a direction; FixedUpdate reuses it every physics step until another arrives, and
 * OnDisable sends a zero move and a boost of 1.
 */
#include "driving/fps_input_controller.h"

#include "driving/character_motor.h"
#include "driving/fps_controller.h"
#include "engine/runtime/time.h"

void FPSInputController::Describe(engine::Fields& f) { f("timeToAutosprint", timeToAutosprint); }

void FPSInputController::Handlers(engine::HandlerTable& h) { h("OnMove", &FPSInputController::OnMove); }

void FPSInputController::Awake() { FPSmotor = GetComponent<FPSController>(); }

void FPSInputController::OnDrag(engine::PointerEventData& data) {
  if (FPSmotor) FPSmotor->Aim(data.delta * DRAG_SCALE);
}

void FPSInputController::FixedUpdate() {
  // The joystick reports its up axis as y; the body walks along z.
  if (moveDirection.z == 0 && moveDirection.y != 0) {
    // The swap is done in place, so a kept (0, 0.8, 0) becomes (0, 0, 0.8) and the next step
    // leaves it alone.
    moveDirection.z = moveDirection.y;
    moveDirection.y = 0;
  }
  if (!FPSmotor) return;
  FPSmotor->Move(moveDirection);
  if (moveDirection.z > 0.5f && moveDirection.x > -0.5f && moveDirection.x < 0.5f)
    timer += engine::Time::fixedDeltaTime();
  else
    timer = 0;
  if (timer > timeToAutosprint) FPSmotor->Boost(AUTOSPRINT_BOOST);
}

void FPSInputController::OnDisable() {
  moveDirection = engine::Vector3::zero;
  if (!FPSmotor) return;
  FPSmotor->Move(moveDirection);
  FPSmotor->Boost(1);
}
