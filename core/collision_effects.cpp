/*
 * Plays a sound and a particle effect where a car hits something or a dynamic object crashes, if
 * the contact is near the camera. Both kinds of event arrive through subscriptions held between
 * OnEnable and OnDisable, pass NearContact and then choose their clip and particle. PlayParticle
 * takes a copy from the pool and records it in particles_, and the copy goes back either after its
 * wait in ReturnAfter or at once in OnDisable.
 */
#include "core/collision_effects.h"

#include <algorithm>

#include "core/dynamic_object.h"
#include "core/global_audio_system.h"
#include "core/prefab_pool.h"
#include "core/static_camera.h"
#include "engine/assets/prefab.h"
#include "engine/math/quaternion.h"
#include "engine/object/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/reflect/fields.h"
#include "engine/render/particle_system.h"

void CollisionEffects::Describe(engine::Fields& f) {
  Behaviour::Describe(f);
  f("defaultEffect", defaultEffect);
  f("carEffect", carEffect);
  f("effects", effects);
}

void CollisionEffects::OnEnable() {
  carTokens_ = CarCollisionHook::SubscribeAll(
      [this](engine::GameObject*, const engine::Collision& collision) { OnCarCollision(collision); });
  DynamicObject::onObjectCrashed.Subscribe(this, &CollisionEffects::OnObjectCrashed);
}

void CollisionEffects::OnDisable() {
  CarCollisionHook::UnsubscribeAll(carTokens_);
  DynamicObject::onObjectCrashed.Unsubscribe(this, &CollisionEffects::OnObjectCrashed);
  // The waits that would give the copies back end now: give them back at once.
  auto out = std::move(particles_);
  // A moved-from vector has no guaranteed content, so it is emptied explicitly. The loop below
  // walks the local list, which changes to particles_ cannot disturb.
  particles_.clear();
  for (auto& o : out)
    if (o.instance) PrefabPool::Destroy(o.particle, o.instance.Get(), PARTICLE_CACHE_TIME);
}

bool CollisionEffects::NearContact(const engine::Collision& collision, engine::Vector3& point,
                                   engine::Vector3& normal) {
  // The outputs are written only when the result is true, so callers must test it before they use
  // them. The first contact stands for the whole collision.
  if (collision.contactCount() == 0) return false;
  const engine::ContactPoint contact = collision.GetContact(0);
  if (StaticCamera::DistanceFromCamera(contact.point) > MIN_CAMERA_DISTANCE) return false;
  point = contact.point;
  normal = contact.normal;
  return true;
}

void CollisionEffects::OnCarCollision(const engine::Collision& collision) {
  engine::Vector3 p, n;
  if (!NearContact(collision, p, n)) return;
  engine::GameObject* other = collision.gameObject();
  const int layer = other ? other->Layer() : -1;
  const EffectConfig* config = nullptr;
  engine::AudioClip* clip = nullptr;
  // The car effect is tested before the list, so it wins for a layer that both cover. It alone
  // passes the strength of the impulse to the choice of clip.
  if (carEffect.collisionMask.Contains(layer)) {
    config = &carEffect;
    clip = carEffect.GetAudio(collision.impulse().magnitude(), MIDDLE_IMPULSE, HIGH_IMPULSE);
  } else {
    config = &defaultEffect;
    // The first match wins, so order matters: a layer in the masks of entries 0 and 2 uses entry
    // 0. With no match the default effect stays.
    for (const auto& effect : effects)
      if (effect.collisionMask.Contains(layer)) {
        config = &effect;
        break;
      }
    clip = config->GetAudio();
  }
  if (clip)
    GlobalAudioSystem::PlayClipAtPoint(clip, p, config->volume, nullptr, other ? &other->transform() : nullptr, 0);
  if (config->particle) PlayParticle(config->particle, p, n);
}

void CollisionEffects::OnObjectCrashed(DynamicObject* prop, const engine::Collision& collision) {
  engine::Vector3 p, n;
  if (!prop || !NearContact(collision, p, n)) return;
  engine::GameObject* other = collision.gameObject();
  // The prop's own clips come first, but the volume is the default effect's in both cases.
  engine::AudioClip* clip = prop->crashClips.empty() ? defaultEffect.GetAudio() : prop->crashClip();
  if (clip)
    GlobalAudioSystem::PlayClipAtPoint(clip, p, defaultEffect.volume, nullptr, other ? &other->transform() : nullptr,
                                       0);
  engine::Prefab* particle = prop->particle ? prop->particle : defaultEffect.particle;
  if (particle) PlayParticle(particle, p, n);
}

void CollisionEffects::PlayParticle(engine::Prefab* particle, const engine::Vector3& position,
                                    const engine::Vector3& forward) {
  // A zero normal gives no direction to look along, so the copy is left unrotated.
  const engine::Quaternion rotation = forward.sqrMagnitude() > 0 ? engine::Quaternion::LookRotation(forward)
                                                                  : engine::Quaternion::identity;
  engine::GameObject* instance = PrefabPool::InstantiatePooledObj(particle, position, rotation, nullptr);
  if (!instance) return;
  auto* system = instance->GetComponent<engine::ParticleSystem>();
  if (!system) system = instance->GetComponentInChildren<engine::ParticleSystem>();
  if (system) system->Play(true);
  // Recorded before the wait starts, so that OnDisable can find the copy if the wait never
  // finishes.
  particles_.push_back({particle, instance});
  // Without a particle system the wait is 0 seconds, so the copy still goes back to the pool.
  StartRoutine(ReturnAfter(particle, instance, system ? system->duration : 0));
}

engine::Routine CollisionEffects::ReturnAfter(engine::Prefab* particle, engine::Ref<engine::GameObject> instance,
                                              float seconds) {
  co_await engine::Wait::Seconds(seconds);
  engine::GameObject* obj = instance.Get();
  // The entry is dropped before the copy goes back, so a later OnDisable cannot return the same
  // copy twice. If the copy was destroyed during the wait, obj is null and the pool is not called.
  Return(obj);
  if (obj) PrefabPool::Destroy(particle, obj, PARTICLE_CACHE_TIME);
}

void CollisionEffects::Return(engine::GameObject* instance) {
  // Also sweeps out entries whose copy no longer exists; with a null instance that is all it
  // removes.
  std::erase_if(particles_, [instance](const Out& o) { return !o.instance || o.instance.Get() == instance; });
}
