/*
 * Advances an angle each frame, combines it with the fixed pitch into a view direction, and places
 * the object rotationDistance back from the centre along it.
 */
#include "city/orbit_view_camera.h"

#include "engine/math/quaternion.h"
#include "engine/object/game_object.h"
#include "engine/reflect/fields.h"
#include "engine/runtime/time.h"

void OrbitViewCamera::Describe(engine::Fields& f) {
  f("target", target);
  f("rotationVerticalAngle", rotationVerticalAngle);
  f("rotationSpeed", rotationSpeed);
  f("rotationDistance", rotationDistance);
}

engine::Vector3 OrbitViewCamera::Center() const {
  return target ? target->transform().Position() + engine::Vector3::up * 0.7f : engine::Vector3::zero;
}

void OrbitViewCamera::Update() {
  currentAngle_ += engine::Time::deltaTime() * rotationSpeed;
  // The pitch is applied before the turn about the vertical, so the height stays the same at every
  // angle.
  const engine::Vector3 direction = engine::Quaternion::Euler(0, currentAngle_, 0) *
                                    (engine::Quaternion::Euler(rotationVerticalAngle, 0, 0) * engine::Vector3::forward);
  transform().SetPosition(Center() - direction * rotationDistance);
  if (target) transform().LookAt(target->transform().Position());
}
