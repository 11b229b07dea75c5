/*
 * Drives a prop through its cycle of standing, crashing, vanishing and returning. Awake stores the
 * model's pose and ties a DynamicObjectCollider to this prop; trigger contacts then add or remove
 * the rigid body, and model contacts come in through OnModelCollision, which leads to OnCrashed.
 * From there the delayed calls Hide and Reset finish the cycle, each by name as registered in
 * Handlers. hideDue_ and resetDue_ record when those calls are due, for OnEnable to read.
 */
#include "core/dynamic_object.h"

#include "core/dynamic_object_collider.h"
#include "core/game_data.h"
#include "core/string_extensions.h"
#include "engine/audio/audio_clip.h"
#include "engine/math/quaternion.h"
#include "engine/math/random.h"
#include "engine/object/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "engine/assets/prefab.h"
#include "engine/reflect/fields.h"
#include "engine/runtime/time.h"
#include "engine/runtime/world.h"

const std::string& DynamicObject::TotalCrashedKey() {
  static const std::string key = StringExtensions::GetStableHashString("total_crashed_objects");
  return key;
}

int DynamicObject::TotalCrashed() { return GameData::GetInt(TotalCrashedKey(), 0); }

void DynamicObject::SetTotalCrashed(int value) { GameData::SetInt(TotalCrashedKey(), value); }

void DynamicObject::Describe(engine::Fields& f) {
  ColliderTrigger::Describe(f);
  f("model", model);
  f("COM", COM);
  f("mass", mass);
  f("lifeTime", lifeTime);
  f("resetTime", resetTime);
  f("collisionMask", collisionMask);
  f("crashClips", crashClips);
  f("particle", particle);
  f("alliveObject", alliveObject);
  f("onCrashed", onCrashed);
}

engine::AudioClip* DynamicObject::crashClip() const {
  if (crashClips.empty()) return nullptr;
  const int pick = engine::Random::Cosmetic().Range(0, static_cast<int>(crashClips.size()));
  return crashClips[static_cast<std::size_t>(pick)];
}

engine::Rigidbody* DynamicObject::Body() const { return model ? model->GetComponent<engine::Rigidbody>() : nullptr; }

void DynamicObject::Awake() {
  ColliderTrigger::Awake();
  if (model) {
    startPosition_ = model->transform().Position();
    startEuler_ = model->transform().Rotation().eulerAngles();
    auto* forwarder = model->GetComponent<DynamicObjectCollider>();
    if (!forwarder) forwarder = &model->AddComponent<DynamicObjectCollider>();
    // Set here even on a collider that was already present, so its contacts reach this prop
    // whatever its own Awake found.
    forwarder->obj = this;
  } else {
    engine::Debug::LogWarning("{0}: a prop without a model never moves", gameObject().Name());
  }
  if (alliveObject) alliveObject->SetActive(true);
}

void DynamicObject::OnEnable() {
  // The delayed calls of a prop whose object went inactive ended with it; pick them up again.
  const double now = engine::Time::time();
  if (hideDue_ >= 0) {
    CancelInvoke("Hide");
    if (hideDue_ > now) {
      Invoke("Hide", static_cast<float>(hideDue_ - now));
    } else if (hideDue_ + resetTime > now) {
      Hide();
      CancelInvoke("Reset");
      resetDue_ = hideDue_ + resetTime;
      hideDue_ = -1;
      Invoke("Reset", static_cast<float>(resetDue_ - now));
    } else {
      Reset();
    }
  } else if (resetDue_ >= 0) {
    // Cancelled first so that a call still pending cannot run beside the new one. With resetDue_
    // at 80, coming back at 50 waits another 30 s, while coming back at 90 resets at once.
    CancelInvoke("Reset");
    if (resetDue_ > now)
      Invoke("Reset", static_cast<float>(resetDue_ - now));
    else
      Reset();
  }
}

void DynamicObject::OnTriggerEnter(engine::Collider& other) {
  ColliderTrigger::OnTriggerEnter(other);
  if (!collisionMask.Contains(other.gameObject().Layer())) return;
  // Counts colliders, not bodies: only the step from 0 to 1 adds the rigid body, and only the step
  // from 1 to 0 in OnTriggerExit asks for its removal.
  if (count_++ == 0) SetPhysicsEnabled(true);
}

void DynamicObject::OnTriggerExit(engine::Collider& other) {
  ColliderTrigger::OnTriggerExit(other);
  if (!collisionMask.Contains(other.gameObject().Layer())) return;
  if (count_ <= 0) return;  // an exit whose enter came before a reset of the count
  if (count_-- == 1) SetPhysicsEnabled(false);
}

void DynamicObject::SetPhysicsEnabled(bool enabled) {
  if (!model) return;
  engine::Rigidbody* body = Body();
  if (enabled) {
    if (body) return;
    body = &model->AddComponent<engine::Rigidbody>();
    body->mass = mass;
    // The body wants its centre of mass in the model's space, so the world position of COM is
    // converted; without COM it is the model's origin.
    body->SetCenterOfMass(COM ? model->transform().InverseTransformPoint(COM->Position()) : engine::Vector3::zero);
  } else if (!isCrashed_ && body) {
    // Removed immediately because Reset looks for the body right after this call and should not
    // find one that is on its way out.
    engine::DestroyImmediate(body);
  }
}

void DynamicObject::OnModelCollision(const engine::Collision& collision) {
  const engine::Collider* other = collision.collider();
  const bool ofMask = other && collisionMask.Contains(other->gameObject().Layer());
  // The limit itself does not crash: outside the mask a contact at exactly 10 is ignored, while
  // one of the mask counts at any speed.
  if (!ofMask && collision.relativeVelocity().magnitude() <= CRASH_SPEED) return;
  // Raised before OnCrashed, so on the first contact listeners still see IsCrashed() false.
  onObjectCrashed.Raise(this, collision);
  OnCrashed(&collision);
}

void DynamicObject::OnCrashed(const engine::Collision*) {
  // Later contacts neither count again nor extend the timer: with lifeTime 20, crashes at 3 s and
  // 10 s still hide the prop at 23 s.
  if (!isCrashed_) {
    hideDue_ = engine::Time::time() + lifeTime;
    Invoke("Hide", lifeTime);
    SetTotalCrashed(TotalCrashed() + 1);
  }
  if (alliveObject) alliveObject->SetActive(false);
  // Must be set before the event: a listener may crash a part that leads back to this prop, and
  // the flag is what ends that chain.
  isCrashed_ = true;
  onCrashed.Invoke();
}

void DynamicObject::Hide() {
  hideDue_ = -1;
  if (model) model->SetActive(false);
  resetDue_ = engine::Time::time() + resetTime;
  Invoke("Reset", resetTime);
}

void DynamicObject::Reset() {
  hideDue_ = resetDue_ = -1;
  // Cleared before SetPhysicsEnabled, which refuses to take the body from a crashed prop.
  isCrashed_ = false;
  SetPhysicsEnabled(count_ > 0);
  if (model) {
    if (engine::Rigidbody* body = Body()) {
      // A body kept because something is still inside the volume would otherwise carry its old
      // motion into the restored pose.
      body->SetVelocity(engine::Vector3::zero);
      body->SetAngularVelocity(engine::Vector3::zero);
    }
    model->transform().SetPosition(startPosition_);
    model->transform().SetRotation(engine::Quaternion::Euler(startEuler_));
  }
  if (alliveObject) alliveObject->SetActive(true);
  Show();
}

void DynamicObject::Show() {
  if (model) model->SetActive(true);
}
