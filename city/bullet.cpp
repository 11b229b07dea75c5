/*
 * Moves a pooled bullet by its rigidbody while a ray cast each physics step decides what it hits.
 * Fire sets the velocity and tests the first stretch at once; FixedUpdate repeats the test. A hit
 * or the end of the life time leads to Hide, which hands the object back to PrefabPool.
 */
#include "city/bullet.h"

#include "core/prefab_pool.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/reflect/fields.h"
#include "engine/runtime/time.h"

void Bullet::Describe(engine::Fields& f) {
  f("maxLifeTime", maxLifeTime);
  f("force", force);
  f("mask", mask);
  f("speed", speed);
}

void Bullet::Awake() {
  box_.Reset(GetComponent<engine::BoxCollider>());
  body_.Reset(GetComponent<engine::Rigidbody>());
}

// Started on every enabling, so a bullet reused from the pool gets a full life time again.
void Bullet::OnEnable() { StartRoutine(HideAfterLifeTime()); }

engine::Routine Bullet::HideAfterLifeTime() {
  co_await engine::Wait::Seconds(maxLifeTime);
  Hide();
}

void Bullet::OnDisable() {
  // The scheduled hide ends with the routines; the flight's listeners end with the flight,
  // also for a bullet taken back before it hit anything.
  onHit.Clear();
}

void Bullet::Reset() {
  onHit.Clear();
  if (body_) {
    body_->SetVelocity({});
    body_->SetAngularVelocity({});
    body_->ResetInertiaTensor();
  }
}

void Bullet::Fire(float bulletSpeed, engine::LayerMask layers) {
  if (body_) body_->SetVelocity(transform().Forward() * bulletSpeed);
  speed = bulletSpeed;
  mask = layers;
  if (box_) {
    float depth = engine::Time::fixedDeltaTime() * bulletSpeed * INACURRACY_FIX_MULTIPLIER;
    box_->size.z = depth;
    // Shifting the centre by half the depth puts the box's back face at the bullet's origin, so it
    // reaches only forward.
    box_->center.z = depth / 2;
    box_->SettingsChanged();
  }
  StepTest();
}

void Bullet::FixedUpdate() { StepTest(); }

void Bullet::StepTest() {
  if (!gameObject().ActiveInHierarchy()) return;
  const engine::Vector3 forward = transform().Forward();
  if (!engine::Physics::Raycast(transform().Position(), forward, hit_, speed * engine::Time::fixedDeltaTime(), mask,
                                engine::QueryTriggerInteraction::Ignore))
    return;
  // Listeners must run before Hide, because disabling the bullet clears them.
  if (onHit.HasListeners()) onHit.Raise(*this, hit_);
  if (engine::Rigidbody* struck = hit_.rigidbody()) struck->AddForceAtPosition(forward * force, hit_.point);
  Hide();
}

void Bullet::Hide() {
  // A listener may already have hidden the bullet; this keeps it from being returned to the pool
  // twice.
  if (!gameObject().ActiveSelf()) return;
  PrefabPool::Destroy(&gameObject(), POOL_CACHE_TIME);
}
