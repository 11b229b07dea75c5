/*
 * Adds to the base pursuit camera's steps: showing switches the car canvas object off, hiding
 * switches it back on, and each update circles the target, if there is one.
 */
#include "crime_missions/outlaw_pursuit_camera.h"

#include "driving/car_canvas.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/fields.h"
#include "engine/runtime/time.h"
#include "missions/mission_scene_services.h"

namespace {
void SetCarCanvasActive(bool active) {
  if (CarCanvas* canvas = MissionSceneServices::GetCarCanvas()) canvas->gameObject().SetActive(active);
}
}  // namespace

void OutlawPursuitCamera::Describe(engine::Fields& f) {
  PursuitCamera::Describe(f);
  f("speed", speed);
}

void OutlawPursuitCamera::Show(engine::Camera* fromCamera, engine::Transform* aim, float fov) {
  PursuitCamera::Show(fromCamera, aim, fov);
  isShown_ = true;
  SetCarCanvasActive(false);
}

void OutlawPursuitCamera::Hide() {
  PursuitCamera::Hide();
  isShown_ = false;
  SetCarCanvasActive(true);
}

void OutlawPursuitCamera::Update() {
  PursuitCamera::Update();
  // The turn follows the base update, so it starts from the pose that step left. Scaled by frame
  // time, a speed of 90 gives a quarter turn per second at any frame rate.
  if (target) transform().RotateAround(target->Position(), engine::Vector3::up, speed * engine::Time::deltaTime());
}
