/*
 * Mixes a petrol engine's sound from looping layers whose volume and pitch follow the revs, plus a
 * turbo layer and a separately triggered blow. Initialize creates the sources on the car,
 * StartPlay sets the loops going, and Play then adjusts them on every call. ReduceSourcesVolume
 * and StopSources quieten the idle and low layers along with what the base class handles.
 */
#include "driving/petrol_engine_sound.h"

#include "driving/vexa_create_audio_source.h"
#include "driving/vexa_settings.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_high_pass_filter.h"
#include "engine/audio/audio_source.h"
#include "engine/math/mathf.h"
#include "engine/math/random.h"
#include "engine/reflect/fields.h"
#include "engine/runtime/time.h"

using engine::AudioSource;
using engine::Mathf;

void PetrolEngineSound::Awake() {
  const Vexa_Settings& s = Vexa_Settings::Instance();
  engineStartClip = s.engineStartClip;
  engineShuttingDownClip = s.engineStopClip;
}

bool PetrolEngineSound::IsSoundStop() const {
  // A missing source counts as quiet, and a fading one already does at 0.1, so the answer need not
  // wait for the volume to reach exactly zero.
  auto quiet = [](const AudioSource* a) { return !a || a->volume <= 0.1f; };
  return EngineSoundBase::IsSoundStop() && quiet(engineSoundOff()) && quiet(engineSoundIdle());
}

void PetrolEngineSound::Initialize(engine::GameObject& car) {
  EngineSoundBase::Initialize(car);
  // Sources are created only where none exists yet, so a repeated Initialize does not stack a
  // second set on the car.
  if (!engineSoundOff_)
    engineSoundOff_ = &Vexa_CreateAudioSource::NewAudioSource(car, "Engine Sound Off AudioSource", 5, 25, 0, engineClipOff,
                                                              true, true, false);
  if (!engineSoundIdle_)
    engineSoundIdle_ = &Vexa_CreateAudioSource::NewAudioSource(car, "Engine Sound Idle AudioSource", 5, 25, 0,
                                                               engineClipIdle, true, true, false);
  if (!blowSound_)
    blowSound_ = &Vexa_CreateAudioSource::NewAudioSource(car, "NOS Blow", 5, 15, Vexa_Settings::Instance().maxBlowSoundVolume,
                                                         blowClip, false, false, false);
  CreateTurboSoundSource(car);
}

void PetrolEngineSound::CreateTurboSoundSource(engine::GameObject& car) {
  // Returning here also keeps a second filter from being added to the existing source.
  if (turboSound_) return;
  turboSound_ = &Vexa_CreateAudioSource::NewAudioSource(car, "Turbo Sound AudioSource", 5, 10, 0,
                                                        Vexa_Settings::Instance().turboClip, true, true, false);
  auto& filter = turboSound_->gameObject().AddComponent<engine::AudioHighPassFilter>();
  // A high-pass filter at 9000 Hz removes the lower part of the clip and leaves the hiss.
  filter.cutoffFrequency = 9000;
  filter.highpassResonanceQ = 10;
}

void PetrolEngineSound::ReduceSourcesVolume() {
  EngineSoundBase::ReduceSourcesVolume();
  const float t = engine::Time::deltaTime() * 5;
  if (engineSoundOff_) FadeTowardsZero(*engineSoundOff_, t);
  if (engineSoundIdle_) FadeTowardsZero(*engineSoundIdle_, t);
}

void PetrolEngineSound::StopSources() {
  EngineSoundBase::StopSources();
  for (AudioSource* a : {engineSoundOff(), engineSoundIdle()})
    if (a && a->isPlaying()) a->Stop();
}

void PetrolEngineSound::StartPlay() {
  EngineSoundBase::StartPlay();
  // Sources already playing are left alone, so calling this again does not restart the loops.
  for (AudioSource* a : {engineSoundOff(), engineSoundIdle(), turboSound()})
    if (a && a->loop && a->clip && !a->isPlaying()) a->Play();
}

void PetrolEngineSound::Play(bool engineRunning, float rpmDot, float gasInput, float turboBoost) {
  // Moves use the physics step, although Play runs every frame.
  const float k = engine::Time::fixedDeltaTime() * 30;
  // Stays 0 when the engine is off, so the turbo falls silent at once, while the three engine
  // layers keep their last volume until something else fades them.
  float turboVolume = 0;
  if (engineRunning) {
    if (AudioSource* idle = engineSoundIdle()) {
      const float u = Mathf::InverseLerp(0, sound.soundLowMax, rpmDot);
      // Idle volume moves from its max to its min setting as the revs climb to soundLowMax.
      // Volumes are set directly, but pitch is eased by k: with a physics step of 0.02 s, k is 0.6
      // and each call closes 60% of the gap.
      idle->volume = Mathf::Lerp(sound.maxIdleSoundVolume, sound.minIdleSoundVolume, u);
      idle->pitch = Mathf::Lerp(idle->pitch, Mathf::Lerp(sound.minIdleSoundPitch, sound.maxIdleSoundPitch, u), k);
    }
    if (AudioSource* high = EngineSoundOn()) {
      const float h = Mathf::InverseLerp(sound.soundLowMax, 1, rpmDot);
      // The throttle's share is multiplied by h as well, so it comes in gradually above
      // soundLowMax; at soundLowMax itself the pedal adds nothing.
      high->volume = Mathf::Lerp(sound.minHighSoundVolume, sound.maxHighSoundVolume, h) + h * sound.gasSoundVolume * gasInput;
      high->pitch = Mathf::Lerp(high->pitch, Mathf::Lerp(sound.minHighSoundPitch, sound.maxHighSoundPitch, h), k);
    }
    if (AudioSource* low = engineSoundOff()) {
      // Peaks at soundLowMax.
      const float l = rpmDot < sound.soundLowMax ? Mathf::InverseLerp(sound.soundLowStart, sound.soundLowMax, rpmDot)
                                                 : Mathf::InverseLerp(sound.soundLowEnd, sound.soundLowMax, rpmDot);
      // Volume rises and falls again while pitch climbs across the whole range. With start 0.1,
      // max 0.5 and end 0.9, an rpmDot of 0.7 gives l = 0.5 on the way down, but a pitch fraction
      // of 0.75.
      low->volume = Mathf::Lerp(sound.minLowSoundVolume, sound.maxLowSoundVolume, l);
      low->pitch = Mathf::Lerp(low->pitch,
                               Mathf::Lerp(sound.minLowSoundPitch, sound.maxLowSoundPitch,
                                           Mathf::InverseLerp(sound.soundLowStart, sound.soundLowEnd, rpmDot)),
                               k);
    }
    turboVolume = sound.maxTurboVolume * turboBoost;
  }
  if (AudioSource* turbo = turboSound()) {
    turbo->volume = turboVolume;
    turbo->pitch = Mathf::Lerp(sound.minTurboPitch, sound.maxTurboPitch, turboBoost);
  }
}

void PetrolEngineSound::PlayBlow() {
  if (!blowSound_) return;
  // Varies the pitch by up to a tenth either way, so repeated blows do not sound identical.
  blowSound_->pitch = engine::Random::Cosmetic().Range(0.9f, 1.1f);
  if (blowSound_->clip) blowSound_->Play();
}

void PetrolEngineSound::TryPlayBlow() {
  // Lets a blow that is still sounding finish, which suits repeated calls; PlayBlow itself makes
  // no such check.
  if (blowSound_ && !blowSound_->isPlaying()) PlayBlow();
}

void PetrolEngineSound::Describe(engine::Fields& f) {
  EngineSoundBase::Describe(f);
  f("engineClipOff", engineClipOff);
  f("engineClipIdle", engineClipIdle);
  f("blowClip", blowClip);
  sound.DescribeLowRange(f);
  sound.DescribePetrolLayers(f);
}
