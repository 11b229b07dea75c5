/*
 * Puts a camera at a starting place, turns it once towards a target and moves it there a step per
 * frame, with the car canvas off from Show to Hide. Arrival is not reported: the caller decides
 * when to call Hide.
 */
#include "crime_missions/motion_camera.h"

#include "driving/car_canvas.h"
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

void MotionCamera::Describe(engine::Fields& f) {
  f("speed", speed);
  f("to", to);
}

void MotionCamera::Show(engine::Transform& from, engine::Transform& destination, float metresPerSecond) {
  to.Reset(&destination);
  speed = metresPerSecond;
  transform().SetPosition(from.Position());
  const engine::Vector3 look = destination.Position() - from.Position();
  // Two equal positions leave no direction to look along, so the old rotation stays.
  if (look.sqrMagnitude() > 0) transform().SetRotation(engine::Quaternion::LookRotation(look));
  gameObject().SetActive(true);
  SetCarCanvasActive(false);
}

void MotionCamera::Update() {
  if (!to) return;
  // MoveTowards does not overshoot, so the camera rests on the target. At speed 20 a frame of 0.05
  // seconds moves it 1 metre.
  transform().SetPosition(
      engine::Vector3::MoveTowards(transform().Position(), to->Position(), engine::Time::deltaTime() * speed));
}

void MotionCamera::Hide() {
  gameObject().SetActive(false);
  SetCarCanvasActive(true);
}

void MotionCamera::OnDisable() { StopAllRoutines(); }
