/*
 * Runs the high engine layer and the start and stop clips. ApplySound is the per-frame entry: with
 * the engine running it starts the layer if needed and shapes it through Play; with the engine off
 * it fades through StopPlay and skips Play once the layer is quiet. Initialize has to create the
 * source first; without one the layer methods here do nothing and IsSoundStop returns true.
 */
#include "driving/engine_sound_base.h"

#include "core/global_audio_system.h"
#include "core/global_audio_system_config.h"
#include "driving/vexa_create_audio_source.h"
#include "driving/vexa_settings.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/math/mathf.h"
#include "engine/object/transform.h"
#include "engine/reflect/fields.h"
#include "engine/runtime/time.h"

using engine::AudioSource;
using engine::Mathf;
using engine::Time;

bool EngineSoundBase::IsSoundStop() const {
  AudioSource* on = EngineSoundOn();
  // The fade only approaches zero, so a volume of 0.1 or less already counts as quiet.
  return !on || on->volume <= 0.1f;
}

void EngineSoundBase::Initialize(engine::GameObject& car) {
  // An existing source is kept, so a repeated call adds no second layer.
  if (!EngineSoundOn())
    SetEngineSoundOn(&Vexa_CreateAudioSource::NewAudioSource(car, "Engine Sound On AudioSource", 5, 50, 0, engineClipOn,
                                                             true, true, false));
}

void EngineSoundBase::ProcessSound(float speedDot, float gasInput) {
  AudioSource* on = EngineSoundOn();
  if (!on) return;
  // Gas counts in proportion to speed: with gasSoundVolume 0.3, full gas at speedDot 0.5 adds 0.3
  // * 1 * 0.5 * 0.6 = 0.09.
  on->volume = Mathf::Lerp(sound.minHighSoundVolume, sound.maxHighSoundVolume, speedDot) + sound.gasSoundVolume * gasInput * speedDot * 0.6f;
  // The pitch closes a share of the gap each frame, 0.6 of it at a 0.02 s frame, while the volume
  // above is set at once.
  on->pitch = Mathf::Lerp(on->pitch, Mathf::Lerp(sound.minHighSoundPitch, sound.maxHighSoundPitch, speedDot), Time::deltaTime() * 30);
}

void EngineSoundBase::FadeTowardsZero(AudioSource& source, float t) {
  source.pitch = Mathf::Lerp(source.pitch, 0, t);
  source.volume = Mathf::Lerp(source.volume, 0, t);
}

void EngineSoundBase::ReduceSourcesVolume() {
  if (AudioSource* on = EngineSoundOn()) FadeTowardsZero(*on, Time::deltaTime() * 5);
}

void EngineSoundBase::StopSources() {
  if (AudioSource* on = EngineSoundOn(); on && on->isPlaying()) on->Stop();
}

void EngineSoundBase::StartPlay() {
  // The isPlaying test keeps the per-frame calls from restarting the loop.
  if (AudioSource* on = EngineSoundOn(); on && on->loop && !on->isPlaying() && on->clip) on->Play();
}

engine::Routine EngineSoundBase::PlayClip(engine::AudioClip* clip, float wait, float volume) {
  if (!clip) {
    // With no clip the wait is one frame, so an awaiting sequence carries on.
    co_await engine::Wait::NextFrame();
    co_return;
  }
  GlobalAudioSystem::PlayClipAtPoint(clip, transform().Position(), volume, GlobalAudioSystemConfig::CAR_SOUND_GROUP(),
                                     &transform(), 0);
  // A 2 s clip with wait 0.3 holds the caller for 0.6 s and is still playing when the caller goes
  // on.
  co_await engine::Wait::Seconds(clip->length * wait);
}

engine::Routine EngineSoundBase::EngineStart() {
  co_await PlayClip(engineStartClip, 0.3f, Vexa_Settings::Instance().engineStartVolume);
}

engine::Routine EngineSoundBase::EngineStop() {
  co_await PlayClip(engineShuttingDownClip, 0.4f, Vexa_Settings::Instance().engineStopVolume);
}

void EngineSoundBase::ApplySound(bool engineRunning, float rpmDot, float gasInput, float turboBoost) {
  if (engineRunning) {
    StartPlay();
  } else if (StopPlay()) {
    return;
  }
  // Also reached during the fade, with engineRunning false, so each Play must handle that case.
  Play(engineRunning, rpmDot, gasInput, turboBoost);
}

bool EngineSoundBase::StopPlay() {
  ReduceSourcesVolume();
  // Tested after the fade step, so the sources stop in the same frame in which the volume crosses
  // the threshold.
  if (!IsSoundStop()) return false;
  StopSources();
  return true;
}

void EngineSoundBase::Describe(engine::Fields& f) {
  Behaviour::Describe(f);
  f("engineStartClip", engineStartClip);
  f("engineShuttingDownClip", engineShuttingDownClip);
  f("engineClipOn", engineClipOn);
  sound.DescribeHighLayer(f);
}
