/*
 * Starts the swing animation on fire and resolves the strike with a single ray along the camera's
 * direction. OnHit notifies a Hittable on the collider's object or its parents, leaves a pooled
 * effect, pushes the body if there is one, and returns whether anything was struck.
 */
#include "city/weapon_meele.h"

#include "city/effect_player.h"
#include "core/hittable.h"
#include "core/prefab_pool.h"
#include "core/static_camera.h"
#include "engine/assets/prefab.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/raycast_hit.h"
#include "engine/physics/rigidbody.h"
#include "engine/reflect/fields.h"

void WeaponMeele::Describe(engine::Fields& f) {
  Weapon::Describe(f);
  f("fireTrigger", fireTrigger);
  f("force", force);
}

void WeaponMeele::Awake() {
  Weapon::Awake();
  animator_.Find(gameObject());
}

void WeaponMeele::OnFire() { animator_.SetTrigger(fireTrigger); }

bool WeaponMeele::OnHit() {
  engine::RaycastHit hit;
  if (!engine::Physics::Raycast(StaticCamera::Position(), StaticCamera::Direction(), hit, range, mask,
                                engine::QueryTriggerInteraction::Ignore) ||
      !hit.collider)
    return false;
  Hittable* target = hit.collider->gameObject().GetComponentInParent<Hittable>();
  if (target) target->Hit(this, &gameObject());
  // Without a Hittable the surface gets the ground effect, and the strike still counts as a hit.
  engine::Prefab* chosen = target ? hitParticle : groundHitParticle;
  if (chosen) {
    engine::GameObject* effect = PrefabPool::InstantiatePooledObj(chosen, hit.point, engine::Quaternion::identity, nullptr);
    if (effect) {
      // Turns the effect out of the surface: a face struck along +z has the normal (0, 0, -1), so
      // the effect looks back at the camera.
      effect->transform().SetRotation(engine::Quaternion::LookRotation(hit.normal));
      EffectPlayer::Play(*effect);
    }
  }
  // The normal points out of the surface, so it is negated to push the body inwards.
  if (engine::Rigidbody* body = hit.rigidbody()) body->AddForceAtPosition(-hit.normal * force, hit.point);
  return true;
}
