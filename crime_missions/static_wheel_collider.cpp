/*
 * Writes the configured brake torque, motor torque and steering angle to the wheel in each physics
 * step, so values set elsewhere in between do not last; without a wheel it warns once at creation
 * and then does nothing.
 */
#include "crime_missions/static_wheel_collider.h"

#include "engine/log/debug.h"
#include "engine/object/game_object.h"
#include "engine/physics/wheel_collider.h"
#include "engine/reflect/fields.h"

void StaticWheelCollider::Describe(engine::Fields& f) {
  f("brakeTorque", brakeTorque);
  f("motorTorque", motorTorque);
  f("steerAngle", steerAngle);
}

void StaticWheelCollider::Awake() {
  wheel = GetComponent<engine::WheelCollider>();
  if (!wheel) engine::Debug::LogWarning("StaticWheelCollider {0}: no wheel on its object", gameObject().Name());
}

void StaticWheelCollider::FixedUpdate() {
  if (!wheel) return;
  wheel->brakeTorque = brakeTorque;
  wheel->motorTorque = motorTorque;
  wheel->steerAngle = steerAngle;
}
