/*
 * Computes the full rotation towards the camera, then removes the axes that are switched off.
 */
#include "core/billboard.h"

#include "core/static_camera.h"
#include "engine/math/quaternion.h"
#include "engine/object/transform.h"
#include "engine/reflect/fields.h"
#include "engine/render/renderer.h"

void Billboard::Describe(engine::Fields& f) {
  f("x", x);
  f("y", y);
  f("z", z);
  f("attachToRenderer", attachToRenderer);
}

void Billboard::Awake() { self_ = &transform(); }

void Billboard::LateUpdate() {
  if (attachToRenderer && !attachToRenderer->IsVisible()) return;
  const engine::Vector3 toCamera = StaticCamera::Position() - self_->Position();
  // At the camera there is no direction to face: keep the last rotation.
  if (!(toCamera.sqrMagnitude() > 1e-8f)) return;
  engine::Vector3 euler = engine::Quaternion::LookRotation(toCamera).eulerAngles();
  // An axis that is off is set to 0 degrees, not left at its former angle: with only y on, (20,
  // 135, 0) becomes (0, 135, 0).
  if (!x) euler.x = 0;
  if (!y) euler.y = 0;
  if (!z) euler.z = 0;
  rotation = euler;
  self_->SetEulerAngles(euler);
}
