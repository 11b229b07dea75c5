/*
 * Ties the mount to the car's body in Awake, then lets a short routine restart interpolation on
 * every enable.
 */
#include "driving/vexa_hood_camera.h"

#include "engine/log/debug.h"
#include "engine/object/transform.h"
#include "engine/physics/configurable_joint.h"
#include "engine/physics/rigidbody.h"

void Vexa_HoodCamera::Awake() {
  auto* body = GetComponent<engine::Rigidbody>();
  auto* joint = GetComponent<engine::ConfigurableJoint>();
  if (!body || !joint) {
    engine::Debug::LogWarning("Hood camera {0} needs a rigid body and a configurable joint", gameObject().Name());
    return;
  }
  body->useGravity = false;
  joint->autoConfigureConnectedAnchor = false;
  // A body already set on the joint is kept. The search starts at the parent because this object
  // has a Rigidbody of its own.
  if (!joint->connectedBody) {
    engine::Transform* parent = transform().Parent();
    joint->connectedBody = parent ? parent->gameObject().GetComponentInParent<engine::Rigidbody>() : nullptr;
  }
  // The anchor is the mount's present place in the car body's space, so the joint starts with no
  // offset to pull in. Automatic anchors are switched off above so that this value stands.
  if (joint->connectedBody)
    joint->connectedAnchor = joint->connectedBody->transform().InverseTransformPoint(transform().Position());
  joint->massScale = MASS_SCALE;
}

void Vexa_HoodCamera::OnEnable() { StartRoutine(SettleInterpolation()); }

engine::Routine Vexa_HoodCamera::SettleInterpolation() {
  co_await engine::Wait::FixedStep();
  auto* body = GetComponent<engine::Rigidbody>();
  if (!body) co_return;
  body->interpolation = engine::RigidbodyInterpolation::None;
  co_await engine::Wait::FixedStep();
  body->interpolation = engine::RigidbodyInterpolation::Interpolate;
}
