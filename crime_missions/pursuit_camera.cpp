/*
 * Takes the view over from another camera and eases its rotation and field of view towards a
 * target. Show copies the other camera's placement and switches it off, Update does the easing,
 * and Hide switches it on again. MoveBack reverses the easing but leaves this camera active, so
 * Hide is still needed afterwards.
 */
#include "crime_missions/pursuit_camera.h"

#include "engine/math/mathf.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/fields.h"
#include "engine/render/camera.h"
#include "engine/runtime/time.h"

void PursuitCamera::Describe(engine::Fields& f) {
  f("target", target);
  f("targetFov", targetFov);
}

void PursuitCamera::Awake() {
  cam.Reset(GetComponent<engine::Camera>());
  self.Reset(&transform());
}

void PursuitCamera::Show(engine::Camera* fromCamera, engine::Transform* aim, float fov) {
  // Its object may have been off since the scene loaded, before its own creation step ran.
  if (!cam) Awake();
  from.Reset(fromCamera);
  target.Reset(aim);
  targetFov = fov;
  if (from) {
    engine::Transform& source = from->transform();
    // Sharing the parent keeps this camera moving along with whatever carried the other one.
    // Without a source camera it stays where it was.
    transform().SetParent(source.Parent(), true);
    transform().SetPositionAndRotation(source.Position(), source.Rotation());
    if (cam) cam->fieldOfView = from->fieldOfView;
  }
  gameObject().SetActive(true);
  isMovingBack = false;
  if (from) from->SetEnabled(false);
}

void PursuitCamera::Update() {
  // At SPEED 3 a 0.02 s frame covers 0.06 of the remaining turn, so the motion slows as it nears
  // its goal.
  const float step = engine::Time::deltaTime() * SPEED;
  engine::Transform& own = transform();
  if (isMovingBack) {
    if (!from) return;
    own.SetRotation(engine::Quaternion::Lerp(own.Rotation(), from->transform().Rotation(), step));
    if (cam) cam->fieldOfView = engine::Mathf::Lerp(cam->fieldOfView, from->fieldOfView, step);
    return;
  }
  if (!target) return;
  const engine::Vector3 toTarget = target->Position() - own.Position();
  // A zero vector has no direction, so the last look direction is kept when camera and target
  // coincide.
  if (toTarget.sqrMagnitude() > 0) lookDirection = engine::Quaternion::LookRotation(toTarget);
  own.SetRotation(engine::Quaternion::Slerp(own.Rotation(), lookDirection, step));
  // The zoom runs at half the rate of the turn, 0.03 where the turn takes 0.06.
  if (cam) cam->fieldOfView = engine::Mathf::Lerp(cam->fieldOfView, targetFov, step * 0.5f);
}

void PursuitCamera::Hide() {
  transform().SetParent(nullptr, true);
  if (from) from->SetEnabled(true);
  gameObject().SetActive(false);
}
