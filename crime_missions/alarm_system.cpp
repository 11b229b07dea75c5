/*
 * Creates one looping siren source on waking, then in the physics step switches that source to
 * match IsOn and runs the timer that flips emit.
 */
#include "crime_missions/alarm_system.h"

#include "core/global_audio_system.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/object/game_object.h"
#include "engine/reflect/fields.h"
#include "engine/runtime/time.h"

namespace {
constexpr float ALARM_DOPPLER = 0.5f;
}

void AlarmSystem::Describe(engine::Fields& f) {
  engine::Behaviour::Describe(f);
  f("alarmClip", alarmClip);
  f("volume", volume);
  f("maxDistance", maxDistance);
  f("maxTime", maxTime);
  f("IsOn", IsOn);
}

void AlarmSystem::Awake() {
  engine::AudioSource* source = GlobalAudioSystem::InstantiateSource(transform().Position(), &transform());
  if (!source) return;
  source->playOnAwake = true;
  source->volume = volume;
  source->clip = alarmClip;
  source->loop = true;
  source->maxDistance = maxDistance;
  source->dopplerLevel = ALARM_DOPPLER;
  source->SetEnabled(IsOn);
  if (IsOn) source->Play();
  audioSource.Reset(source);
}

void AlarmSystem::FixedUpdate() {
  if (audioSource && audioSource->Enabled() != IsOn) audioSource->SetEnabled(IsOn);
  // While off, timer and emit keep their values, so the blink resumes where it stopped.
  if (!IsOn) return;
  timer += engine::Time::fixedDeltaTime();
  if (timer > maxTime) {
    // The excess over maxTime is dropped, so a half of the blink lasts a whole number of physics
    // steps.
    timer = 0;
    emit = !emit;
  }
}
