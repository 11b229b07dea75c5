/*
 * Stages the night when something on an accepted layer enters the zone. OnTriggerEnter filters the
 * entries and starts one routine, which fades the screen, makes the changes behind the panel,
 * waits a second, uncovers the screen and switches the object off. The flag running_ links the
 * two: it is set before the routine starts and cleared at its end or in OnDisable.
 */
#include "services/play/santa_trigger.h"

#include "core/delayed_loop_sound.h"
#include "core/gui_group.h"
#include "core/utilities.h"
#include "core/waypoints_switcher.h"
#include "driving/car_behaviour.h"
#include "driving/vexa_car_controller_v3.h"
#include "engine/object/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/reflect/fields.h"
#include "ui/environment_controller.h"

void SantaTrigger::Describe(engine::Fields& f) {
  ColliderTrigger::Describe(f);
  f("mask", mask);
  f("switcher", switcher);
  f("santaSound", santaSound);
  f("preloader", preloader);
  f("target", target);
}

void SantaTrigger::OnTriggerEnter(engine::Collider& other) {
  // The base class is told of every entry, including those that the mask or a running sequence
  // turns away below.
  ColliderTrigger::OnTriggerEnter(other);
  if (!TZ::Global::Utilities::IsMaskContainsLayer(mask, other.gameObject().Layer())) return;
  // A car's several colliders enter together; a second sequence would switch the movers back.
  if (running_) return;
  running_ = true;
  // The search goes up through the parents, so any collider of a car leads to the car. For a
  // walker the reference is empty, and the sequence then skips the steps for the car.
  StartRoutine(Sequence(engine::Ref<Vexa_CarControllerV3>(other.GetComponentInParent<Vexa_CarControllerV3>())));
}

void SantaTrigger::OnDisable() {
  StopAllRoutines();
  // A stopped sequence does not reach the line that clears the flag; left set, it would turn away
  // every entry after the object is enabled again.
  running_ = false;
}

engine::Routine SantaTrigger::Sequence(engine::Ref<Vexa_CarControllerV3> car) {
  if (preloader) {
    preloader->Show();
    // Waits until the panel has faded in, so that the car's jump and the change of light happen
    // out of sight.
    co_await engine::Wait::Seconds(preloader->fadeDuration);
  }
  if (santaSound) santaSound->ResetDelayed(SOUND_DELAY);
  if (switcher) switcher->Switch();
  // Tested after the wait, as the car may have been destroyed during the fade.
  if (car) {
    CarBehaviour::StopCar(*car, 0.5f, nullptr);
    if (target) {
      car->transform().SetPositionAndRotation(target->Position(), target->Rotation());
      // Without this the body would carry the speed of its arrival on from the target. A kinematic
      // body is left alone.
      if (auto* body = car->GetComponent<engine::Rigidbody>(); body && !body->isKinematic) {
        body->SetVelocity(engine::Vector3::zero);
        body->SetAngularVelocity(engine::Vector3::zero);
      }
    }
  }
  if (EnvironmentController* environment = EnvironmentController::Instance()) environment->SetSunAngle(NIGHT_SUN_ANGLE);
  co_await engine::Wait::Seconds(1);
  if (preloader) preloader->Hide();
  running_ = false;
  // Comes last because it leads to OnDisable, which stops this very routine.
  gameObject().SetActive(false);
}
