/*
 * Makes each activation one complete fall: OnEnable clears the body's motion and starts the timer,
 * whose end deactivates the object, and OnDisable then restores the pose recorded by Awake.
 */
#include "driving/broken_fragment.h"

#include "engine/math/quaternion.h"
#include "engine/object/game_object.h"
#include "engine/physics/rigidbody.h"

void BrokenFragment::Awake() {
  originPos = transform().Position();
  originEulers = transform().EulerAngles();
  // A body the scene already gave the fragment is taken rather than doubled.
  rig = GetComponent<engine::Rigidbody>();
  if (!rig) rig = &gameObject().AddComponent<engine::Rigidbody>();
  rig->mass = MASS;
}

void BrokenFragment::OnEnable() {
  if (rig) {
    rig->ResetInertiaTensor();
    rig->SetVelocity(engine::Vector3::zero);
    rig->SetAngularVelocity(engine::Vector3::zero);
    rig->isKinematic = false;
  }
  // Disabling the fragment ends a running wait, so every enabling counts the full life time again.
  StartRoutine(VanishLater());
}

void BrokenFragment::OnDisable() {
  transform().SetPositionAndRotation(originPos, engine::Quaternion::Euler(originEulers));
}

engine::Routine BrokenFragment::VanishLater() {
  co_await engine::Wait::Seconds(LIFE_TIME);
  gameObject().SetActive(false);
}
