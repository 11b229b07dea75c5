/*
 * Copies the car's rigid body and lean limits from the controller above, then hangs this object on
 * that body by a sprung joint. Start does the copying and calls MakeJoint, which hands the child
 * colliders to the car before this object gets a Rigidbody. SettleInterpolation starts on each
 * enable and waits until that joint exists.
 */
#include "driving/vexa_chassis.h"

#include <vector>

#include "driving/vexa_car_controller_v3.h"
#include "engine/object/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/configurable_joint.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"

using engine::ConfigurableJointMotion;

void Vexa_Chassis::Start() {
  Vexa_CarControllerV3* car = GetComponentInParent<Vexa_CarControllerV3>();
  if (!car) return;
  rigid = car->rigid;
  chassisVerticalLean = car->chassisVerticalLean;
  chassisHorizontalLean = car->chassisHorizontalLean;
  // The body and lean values are copied before this return, so they are filled in even when no
  // joint is made.
  if (car->VexaSettings().dontUseChassisJoint || !rigid) return;
  MakeJoint();
}

void Vexa_Chassis::MakeJoint() {
  // An existing joint is kept, so the colliders are not moved twice.
  if (GetComponent<engine::ConfigurableJoint>()) return;
  // A body of its own would take the colliders under it from the car: keep them with the car.
  engine::Transform& car = rigid->transform();
  engine::GameObject* keep = engine::GameObject::Create("Colliders");
  keep->transform().SetParent(&car, false);
  // An object with two colliders is listed twice; the second move just names the same parent
  // again.
  std::vector<engine::Transform*> moving;
  for (engine::Collider* c : GetComponentsInChildren<engine::Collider>(true))
    if (&c->transform() != &transform() && !dynamic_cast<engine::WheelCollider*>(c)) moving.push_back(&c->transform());
  for (engine::Transform* t : moving) t->SetParent(&keep->transform(), true);

  auto& body = gameObject().AddComponent<engine::Rigidbody>();
  // A car mass of 1000 gives a body mass of 50, and below it a spring of 25000 and a damper of
  // 1000.
  body.mass = rigid->mass * 0.05f;
  body.interpolation = engine::RigidbodyInterpolation::Interpolate;
  auto& joint = gameObject().AddComponent<engine::ConfigurableJoint>();
  joint.connectedBody = rigid;
  joint.autoConfigureConnectedAnchor = true;
  joint.xMotion = joint.yMotion = joint.zMotion = ConfigurableJointMotion::Locked;
  joint.angularYMotion = ConfigurableJointMotion::Locked;
  joint.angularXMotion = joint.angularZMotion = ConfigurableJointMotion::Limited;
  // A vertical lean of 4 lets the pitch run from -4 to 4.
  joint.lowAngularXLimit.limit = -chassisVerticalLean;
  joint.highAngularXLimit.limit = chassisVerticalLean;
  joint.angularZLimit.limit = chassisHorizontalLean;
  joint.angularXDrive.positionSpring = joint.angularYZDrive.positionSpring = body.mass * 500;
  joint.angularXDrive.positionDamper = joint.angularYZDrive.positionDamper = body.mass * 20;
}

void Vexa_Chassis::OnEnable() { StartRoutine(SettleInterpolation()); }

engine::Routine Vexa_Chassis::SettleInterpolation() {
  // The car's body jumps once when the joint first holds; interpolating across that would show it.
  co_await engine::Wait::Until([this] { return GetComponent<engine::ConfigurableJoint>() != nullptr; });
  if (!rigid) co_return;
  rigid->interpolation = engine::RigidbodyInterpolation::None;
  // One physics step passes with interpolation off, enough to hide the jump.
  co_await engine::Wait::FixedStep();
  rigid->interpolation = engine::RigidbodyInterpolation::Interpolate;
}
