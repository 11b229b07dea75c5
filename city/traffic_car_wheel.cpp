/*
 * Moves a wheel model to its collider's simulated pose each frame, and can do the reverse, putting
 * the collider at the model. Both directions go through the cached transform and do nothing
 * without a collider.
 */
#include "city/traffic_car_wheel.h"

#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/wheel_collider.h"
#include "engine/reflect/fields.h"
#include "engine/render/renderer.h"

void TrafficCarWheel::Describe(engine::Fields& f) {
  f("wheelCollider", wheelCollider);
  f("applySteering", applySteering);
  f("applyTorque", applyTorque);
  f("selfRenderer", selfRenderer);
}

void TrafficCarWheel::Awake() {
  // A renderer already assigned in the scene is kept; the search only fills an empty reference.
  if (!selfRenderer) selfRenderer.Reset(GetComponentInChildren<engine::Renderer>(true));
  Transform();
}

bool TrafficCarWheel::IsGrounded() const { return wheelCollider && wheelCollider->isGrounded(); }

engine::Transform* TrafficCarWheel::Transform() {
  if (!self_) self_.Reset(&transform());
  return self_.Get();
}

void TrafficCarWheel::Update() {
  // Wheels out of view are not worth moving.
  if (selfRenderer && !selfRenderer->IsVisible()) return;
  if (!wheelCollider) return;
  // The pose lands in scratch fields shared by all wheels, so it must be used before another
  // wheel's update overwrites it.
  wheelCollider->GetWorldPose(wheelPosition, wheelRotation);
  Transform()->SetPositionAndRotation(wheelPosition, wheelRotation);
}

void TrafficCarWheel::ApplyColliderPosition() {
  if (!wheelCollider) return;
  engine::Transform& collider = wheelCollider->transform();
  engine::Transform& model = *Transform();
  collider.SetPosition(model.Position() +
                       engine::Vector3::up * (wheelCollider->suspensionDistance * wheelCollider->radius));
  collider.SetRotation(model.Rotation());
  collider.SetLocalScale(model.LocalScale());
}
