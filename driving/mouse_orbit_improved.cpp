/*
 * Eases a camera along a sphere around its target. Drags, SetAngle and the automatic turn write to
 * targetX and targetY; Update then moves x and y towards them and derives the camera's pose from x
 * and y. A drag also opens a hand-turn period in which Update leaves targetX alone.
 */
#include "driving/mouse_orbit_improved.h"

#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/object/transform.h"
#include "engine/reflect/fields.h"
#include "engine/runtime/time.h"

using engine::Mathf;

namespace {
float ToHalfTurn(float angle) {
  if (angle > 180) return angle - 360;
  if (angle < -180) return angle + 360;
  return angle;
}
}  // namespace

void MouseOrbitImproved::Describe(engine::Fields& f) {
  Behaviour::Describe(f);
  f("useTouch", useTouch);
  f("autoRotate", autoRotate);
  f("target", target);
  f("distance", distance);
  f("speed", speed);
  f("rotateSpeedX", rotateSpeedX);
  f("rotateSpeedY", rotateSpeedY);
  f("yMinLimit", yMinLimit);
  f("yMaxLimit", yMaxLimit);
  f("offsetRotation", offsetRotation);
  f("x", x);
  f("y", y);
  f("delay", delay);
}

void MouseOrbitImproved::SetAngle(float angleX, float angleY) {
  targetX = ToHalfTurn(angleX);
  targetY = ToHalfTurn(angleY);
}

float MouseOrbitImproved::GetTargetAngle(float /*current*/, float target) { return ToHalfTurn(target); }

void MouseOrbitImproved::ManualRotate() {
  isManualRotate = true;
  startTime = engine::Time::timeSinceLevelLoad();
  endTime = startTime + delay;
}

void MouseOrbitImproved::OnDrag(engine::PointerEventData& data) {
  if (!useTouch) return;
  const float dt = engine::Time::deltaTime();
  targetX += data.delta.x * dt * rotateSpeedX;
  // A positive delta.y lowers the pitch. Clamping here keeps a long drag from piling up beyond a
  // limit, which would have to be dragged back first.
  targetY = Mathf::Clamp(targetY - data.delta.y * dt * rotateSpeedY, static_cast<float>(yMinLimit),
                         static_cast<float>(yMaxLimit));
  ManualRotate();
}

void MouseOrbitImproved::Update() {
  if (!target) return;
  const float dt = engine::Time::deltaTime();
  if (!isManualRotate) {
    if (autoRotate) targetX += speed * dt;
  } else {
    // startTime is used as a running clock: it gains dt per frame until it passes endTime. Another
    // drag resets both and so prolongs the pause.
    startTime += dt;
    if (startTime > endTime) isManualRotate = false;
  }
  if (targetY < -360) targetY += 360;
  if (targetY > 360) targetY -= 360;
  targetY = Mathf::Clamp(targetY, static_cast<float>(yMinLimit), static_cast<float>(yMaxLimit));

  x = Mathf::Lerp(x, targetX, dt * 10);
  y = Mathf::Lerp(y, targetY, dt * 10);
  const engine::Quaternion rotation = engine::Quaternion::Euler(y, x, 0);
  const engine::Vector3 wanted = target->Position() + rotation * engine::Vector3(0, 0, -distance);
  // offsetRotation turns the view alone; wanted comes from the plain rotation, so the orbit stays
  // centred on the target.
  const engine::Quaternion view = engine::Quaternion::Euler(rotation.eulerAngles() + offsetRotation);
  transform().SetRotation(engine::Quaternion::Slerp(transform().Rotation(), view, dt * 10));
  transform().SetPosition(engine::Vector3::Lerp(transform().Position(), wanted, Mathf::Clamp01(dt * 10)));
}
