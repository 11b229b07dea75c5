/*
 * Switches a pump pistol between carried and loose, glides it into its parent's pose, and hides it
 * some time after it was dropped. Awake collects the body, colliders and button that
 * SetPhysicsEnabled toggles together, and each enable puts them back to carried. The glide and the
 * delayed hiding run as routines.
 */
#include "car_model/gas_pistol.h"

#include "core/rope.h"
#include "driving/interactive_thumb.h"
#include "engine/math/mathf.h"
#include "engine/math/random.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/reflect/fields.h"
#include "engine/runtime/time.h"

void GasPistol::Describe(engine::Fields& f) {
  InteractiveObject::Describe(f);
  f("lifeTime", lifeTime);
  f("ropeEnd", ropeEnd);
}

void GasPistol::Awake() {
  rig = GetComponent<engine::Rigidbody>();
  col = GetComponent<engine::Collider>();
  rope = GetComponentInChildren<Rope>(true);
  ropeColliders.clear();
  if (rope)
    for (engine::Collider* c : rope->GetComponentsInChildren<engine::Collider>(true)) ropeColliders.emplace_back(c);
  thumb = GetComponentInChildren<InteractiveThumb>(true);
}

void GasPistol::OnEnable() {
  InteractiveObject::OnEnable();
  SetPhysicsEnabled(false);
}

void GasPistol::SetPhysicsEnabled(bool enabled) {
  if (rig) rig->isKinematic = !enabled;
  if (col) col->SetEnabled(enabled);
  for (auto& c : ropeColliders)
    if (c) c->SetEnabled(enabled);
  if (thumb) thumb->gameObject().SetActive(!enabled);
}

void GasPistol::MoveToTargetPosition(std::function<void()> onFinishMoving) {
  // A call during a glide is dropped along with its callback, so the caller must not count on
  // being called back.
  if (isMoving) return;
  isMoving = true;
  StartRoutine(MoveRoutine(std::move(onFinishMoving)));
}

engine::Routine GasPistol::MoveRoutine(std::function<void()> onFinishMoving) {
  originPistolPos = transform().LocalPosition();
  originPistolRot = transform().LocalRotation();
  // A glide of no length lands at once.
  if (time > 0) {
    for (float timer = time; timer >= 0; timer -= engine::Time::deltaTime()) {
      // k is the share of the starting pose that is left: with time 2 and timer 0.5 it is 0.25.
      const float k = engine::Mathf::Clamp01(timer / time);
      transform().SetLocalPosition(engine::Vector3::Lerp(engine::Vector3::zero, originPistolPos, k));
      transform().SetLocalRotation(engine::Quaternion::Lerp(engine::Quaternion::identity, originPistolRot, k));
      co_await engine::Wait::NextFrame();
    }
  }
  // The last frame rarely falls exactly on timer 0, so the pose is set exactly here.
  transform().SetLocalPosition(engine::Vector3::zero);
  transform().SetLocalRotation(engine::Quaternion::identity);
  // Cleared before the callback, so the callback can start another glide.
  isMoving = false;
  if (onFinishMoving) onFinishMoving();
}

void GasPistol::DisableDelayed() {
  // With lifeTime 5 the spread is 1.25, so the delay lies between 3.75 and 6.25 seconds.
  const float spread = 0.25f * lifeTime;
  StartRoutine(DisableRoutine(lifeTime + engine::Random::Cosmetic().Range(-spread, spread)));
}

engine::Routine GasPistol::DisableRoutine(float delay) {
  co_await engine::Wait::Seconds(delay);
  gameObject().SetActive(false);
}
