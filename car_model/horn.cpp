/*
 * Plays, stops and honks through one sound source that Awake looks up; each call goes through
 * Source, so without one it does nothing beyond the single warning.
 */
#include "car_model/horn.h"

#include "engine/audio/audio_source.h"
#include "engine/log/debug.h"
#include "engine/object/game_object.h"

void Horn::Awake() { source = GetComponent<engine::AudioSource>(); }

engine::AudioSource* Horn::Source() {
  if (!source && !warned_) {
    warned_ = true;
    engine::Debug::LogWarning("{0} has no horn sound source; the horn stays silent", gameObject().Name());
  }
  return source.Get();
}

void Horn::Play() {
  if (auto* s = Source()) s->Play();
}

void Horn::Stop() {
  if (auto* s = Source()) s->Stop();
}

void Horn::PlayOnShot() {
  if (auto* s = Source()) s->PlayOneShot(s->clip);
}
