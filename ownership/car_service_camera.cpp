/*
 * While orbiting is off, copies the camera's own yaw and pitch each frame; while it is on, eases
 * the camera round the target. Drags and category changes move just the wanted angles, targetX and
 * targetY. Update then draws x and y towards them and derives both rotation and position from the
 * result.
 */
#include "ownership/car_service_camera.h"

#include <cmath>

#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/object/transform.h"
#include "engine/runtime/time.h"
#include "engine/widgets/pointer_event_data.h"

void CarServiceCamera::Describe(engine::Fields& f) {
  f("target", target);
  f("rotate", rotate);
  f("distance", distance);
  f("rotateSpeedX", rotateSpeedX);
  f("rotateSpeedY", rotateSpeedY);
  f("yMinLimit", yMinLimit);
  f("yMaxLimit", yMaxLimit);
  f("offsetRotation", offsetRotation);
}

void CarServiceCamera::Update() {
  engine::Transform& self = transform();
  if (!target || !rotate) {
    // Follow the pose the station gives, so that turning the orbit on starts from it.
    engine::Vector3 euler = self.EulerAngles();
    x = targetX = euler.y;
    y = targetY = euler.x;
    return;
  }
  float dt = engine::Time::deltaTime();
  targetY = ClampAngle(targetY, static_cast<float>(yMinLimit), static_cast<float>(yMaxLimit));
  // LerpAngle crosses the 0/360 seam, so x at 330 with targetX at 90 runs on up to 450. At 60
  // frames a second 10 * dt is a sixth of the remaining way.
  x = engine::Mathf::LerpAngle(x, targetX, 10 * dt);
  y = engine::Mathf::LerpAngle(y, targetY, 10 * dt);
  engine::Quaternion q = engine::Quaternion::Euler(y, x, 0);
  engine::Quaternion wanted = engine::Quaternion::Euler(q.eulerAngles() + offsetRotation);
  self.SetRotation(engine::Quaternion::Lerp(self.Rotation(), wanted, engine::Mathf::Min(1.0f, 10 * dt)));
  // The position uses q without offsetRotation, so the offset turns the view but does not move the
  // orbit.
  engine::Vector3 goal = target->Position() - (q * engine::Vector3::forward) * distance;
  self.SetPosition(engine::Vector3::Lerp(self.Position(), goal, engine::Mathf::Min(1.0f, 10 * dt)));
}

void CarServiceCamera::OnDrag(engine::PointerEventData& data) {
  float dt = engine::Time::deltaTime();
  targetX += data.delta.x * dt * rotateSpeedX;
  targetY -= data.delta.y * dt * rotateSpeedY;
  targetY = engine::Mathf::Clamp(targetY, static_cast<float>(yMinLimit), static_cast<float>(yMaxLimit));
}

void CarServiceCamera::SetAngle(float pitch, float yaw) {
  targetX = GetTargetAngle(targetX, yaw);
  targetY = GetTargetAngle(targetY, pitch);
}

// A wanted -30 against a current 200 is 230 apart and becomes 330; within 180 it passes unchanged.
float CarServiceCamera::GetTargetAngle(float current, float wanted) const {
  if (std::fabs(current - wanted) > 180) return std::fmod(wanted + 360, 360.0f);
  return wanted;
}

float CarServiceCamera::ClampAngle(float angle, float min, float max) {
  if (angle < -360) angle += 360;
  if (angle > 360) angle -= 360;
  return engine::Mathf::Clamp(angle, min, max);
}
