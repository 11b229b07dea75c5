/*
 * Copies the controller's values once at construction, so later changes to the controller do not
 * reach the copy.
 */
#include "car_model/controller_variables.h"

#include "driving/vexa_car_controller_v3.h"
#include "engine/physics/rigidbody.h"

ControllerVariables::ControllerVariables(const Vexa_CarControllerV3& controller)
    : engineTorque(controller.engineTorque),
      engineInertia(controller.engineInertia),
      maxSpeed(controller.maxspeed),
      maxEngineSoundPitch(controller.MaxSoundPitch()),
      brakeTorque(controller.brakeTorque),
      useExhaustFlame(controller.useExhaustFlame) {
  // Falls back to a body on the controller's own object when rigid is unset; with neither, mass is
  // 0.
  const engine::Rigidbody* body = controller.rigid ? controller.rigid.Get() : controller.GetComponent<engine::Rigidbody>();
  mass = body ? body->mass : 0;
}
