/*
 * Keeps one looping source per rigid body, in a map keyed by the body's instance id. Entry creates
 * the source, and each fixed step sets its volume and pitch from distance and speed. Exit, a lost
 * body or disabling the zone releases it.
 */
#include "city/sound_trigger.h"

#include "core/global_audio_system.h"
#include "core/utilities.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/math/mathf.h"
#include "engine/object/game_object.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/reflect/fields.h"

using engine::Mathf;

void SoundTrigger::Describe(engine::Fields& f) {
  ColliderTrigger::Describe(f);
  f("mask", mask);
  f("maxSpeed", maxSpeed);
  f("clip", clip);
  f("maxVolume", maxVolume);
  f("minPitch", minPitch);
  f("maxPitch", maxPitch);
}

void SoundTrigger::Awake() {
  ColliderTrigger::Awake();
  sphere.Reset(GetComponent<engine::SphereCollider>());
}

// Speed and nearness are multiplied, so either at zero gives silence. With radius 10 and maxSpeed
// 20, a body 8 m out at 20 km/h has s = 1 and n = 0.5, so the factor is 0.5.
float SoundTrigger::Factor(float d, float speedMs) const {
  const float r = sphere ? sphere->radius : 0.0f;
  const float s = Mathf::InverseLerp(0, maxSpeed, speedMs * 3.6f);
  const float n = Mathf::InverseLerp(r, 0.6f * r, d);
  return s * n;
}

void SoundTrigger::OnTriggerEnter(engine::Collider& other) {
  if (!TZ::Global::Utilities::IsMaskContainsLayer(mask, other.gameObject().Layer())) return;
  engine::Rigidbody* body = other.attachedRigidbody();
  // A body with several colliders enters several times; the id check keeps it to one source.
  if (!body || activeRigs.count(body->GetInstanceID())) return;
  engine::AudioSource* source = GlobalAudioSystem::InstantiateSource(other.transform().Position(), &other.transform());
  if (!source) return;
  source->loop = true;
  source->clip = clip;
  // Silent until the next FixedUpdate computes the real volume.
  source->volume = 0;
  source->Play();
  activeRigs[body->GetInstanceID()] = {engine::Ref<engine::Rigidbody>(body), engine::Ref<engine::AudioSource>(source)};
}

void SoundTrigger::OnTriggerExit(engine::Collider& other) {
  if (!TZ::Global::Utilities::IsMaskContainsLayer(mask, other.gameObject().Layer())) return;
  engine::Rigidbody* body = other.attachedRigidbody();
  if (!body) return;
  auto it = activeRigs.find(body->GetInstanceID());
  if (it == activeRigs.end()) return;
  Release(it->second.source.Get());
  activeRigs.erase(it);
}

void SoundTrigger::FixedUpdate() {
  for (auto it = activeRigs.begin(); it != activeRigs.end();) {
    engine::Rigidbody* body = it->second.body.Get();
    // A body destroyed or put back in its pool inside the zone leaves no exit to hear.
    if (!body || !body->gameObject().ActiveInHierarchy() || !it->second.source) {
      // The source may be the missing part, so Release accepts null.
      Release(it->second.source.Get());
      // Erasing invalidates the iterator, so the loop continues from the one returned.
      it = activeRigs.erase(it);
      continue;
    }
    distance = engine::Vector3::Distance(transform().Position(), body->transform().Position());
    factor = Factor(distance, body->Velocity().magnitude());
    it->second.source->volume = factor * maxVolume;
    it->second.source->pitch = Mathf::Lerp(minPitch, maxPitch, factor);
    ++it;
  }
}

void SoundTrigger::OnDisable() {
  for (auto& [id, rig] : activeRigs) Release(rig.source.Get());
  activeRigs.clear();
}

void SoundTrigger::Release(engine::AudioSource* source) {
  if (!source) return;
  source->loop = false;
  GlobalAudioSystem::DestroyAudioSource(source);
}
