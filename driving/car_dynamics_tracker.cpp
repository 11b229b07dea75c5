/*
 * Times a car's run to 100 km/h with a small state machine, advanced each frame from the
 * controller's speed.
 */
#include "driving/car_dynamics_tracker.h"

#include "driving/vexa_car_controller_v3.h"
#include "engine/log/debug.h"
#include "engine/log/format.h"
#include "engine/object/game_object.h"
#include "engine/reflect/fields.h"
#include "engine/runtime/time.h"

void CarDynamicsTracker::Awake() {
  if (!carController) carController = GetComponent<Vexa_CarControllerV3>();
}

void CarDynamicsTracker::Update() {
  if (!carController) return;
  const float speed = carController->speed;
  if (stage == 0 && speed > 0.01f) {
    stage = 1;
    startTrackTime = engine::Time::time();
  }
  // Not an else branch: a jump from 0 to 120 within one frame passes both stages and logs 0.00
  // sec.
  if (stage == 1 && speed >= 100) {
    stage = 2;
    engine::Debug::Log(engine::Format("{0} 0-100 km/h in {1:0.00} sec", gameObject().Name(),
                                      engine::Time::time() - startTrackTime));
  }
  // Stopping during stage 1 drops the run without a log line.
  if ((stage == 1 || stage == 2) && speed < 0.01f) stage = 0;
}

void CarDynamicsTracker::Describe(engine::Fields& f) {
  engine::Behaviour::Describe(f);
  f("carController", carController);
  f("stage", stage);
  f("startTrackTime", startTrackTime);
}
