/*
 * Fires pooled bullets and deals with their hits when these are reported later. OnFire takes a
 * bullet copy, subscribes OnBulletHit to it and notes the subscription in flights_. OnBulletHit
 * places the hit effect and tells the struck target. Disabling or destroying the weapon ends the
 * subscriptions, so bullets still in the air no longer report to it.
 */
#include "city/firearm_weapon.h"

#include <algorithm>

#include "city/bullet.h"
#include "core/global_audio_system.h"
#include "core/hittable.h"
#include "core/prefab_pool.h"
#include "core/static_camera.h"
#include "engine/assets/prefab.h"
#include "engine/log/debug.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/collider.h"
#include "engine/reflect/fields.h"

void FirearmWeapon::Describe(engine::Fields& f) {
  Weapon::Describe(f);
  f("bulletSpeed", bulletSpeed);
  f("bulletStart", bulletStart);
  f("reloadTrigger", reloadTrigger);
  f("fireTrigger", fireTrigger);
  f("fireParticle", fireParticle);
  f("bullet", bullet);
}

void FirearmWeapon::Awake() {
  Weapon::Awake();
  animator_.Find(gameObject());
}

void FirearmWeapon::OnDisable() {
  Weapon::OnDisable();
  EndFlights();
}

void FirearmWeapon::OnDestroy() { EndFlights(); }

void FirearmWeapon::EndFlights() {
  for (Flight& flight : flights_)
    if (flight.bullet) flight.bullet->onHit.Unsubscribe(flight.token);
  flights_.clear();
}

void FirearmWeapon::OnFire() {
  animator_.SetTrigger(fireTrigger);
  engine::Transform& muzzle = bulletStart ? *bulletStart : transform();
  if (fireParticle) PrefabPool::InstantiatePooledObj(fireParticle, muzzle.Position(), muzzle.Rotation(), &muzzle);

  engine::Transform* view = StaticCamera::Transform();
  // The shot starts at the camera, not the muzzle, so it goes where the player looks; without a
  // camera it starts at the weapon.
  engine::Transform& from = view ? *view : transform();
  engine::GameObject* copy = PrefabPool::InstantiatePooledObj(bullet, from.Position(), from.Rotation(), nullptr);
  Bullet* shot = copy ? copy->GetComponent<Bullet>() : nullptr;
  if (!shot) {
    if (copy) engine::Debug::LogError("Weapon {0}: its bullet template has no Bullet", id);
    return;
  }
  shot->Reset();
  // Flights whose bullets have gone back to the pool have lost their listeners already.
  std::erase_if(flights_, [](const Flight& f) { return !f.bullet || !f.bullet->IsActiveAndEnabled(); });
  // The handler checks this reference before use, because the bullet can outlive the weapon.
  engine::Ref<FirearmWeapon> self(this);
  int token = shot->onHit.Subscribe([self](Bullet& b, const engine::RaycastHit& hit) {
    if (self) self->OnBulletHit(b, hit);
  });
  flights_.push_back({engine::Ref<Bullet>(shot), token});
  // Fired last, so the handler is in place before the bullet can report anything.
  shot->Fire(bulletSpeed, mask);
}

void FirearmWeapon::OnBulletHit(Bullet&, const engine::RaycastHit& hit) {
  if (!hit.collider) return;
  engine::GameObject& struck = hit.collider->gameObject();
  // The collider may sit on a child of the object that takes the hit, so the parents are searched
  // too.
  Hittable* target = struck.GetComponentInParent<Hittable>();
  if (hitParticle) {
    engine::GameObject* effect = PrefabPool::InstantiatePooledObj(
        hitParticle, hit.point, engine::Quaternion::LookRotation(hit.normal), nullptr);
    // Parented with its world position kept, so the effect moves along with what was struck.
    if (effect) effect->transform().SetParent(&struck.transform(), true);
  }
  if (target) {
    target->Hit(this, &gameObject());
    if (hitSound) GlobalAudioSystem::PlayGuiSound(hitSound, 1);
  }
}

void FirearmWeapon::OnReload() {
  Weapon::OnReload();
  animator_.SetTrigger(reloadTrigger);
}
