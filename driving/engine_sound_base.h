#pragma once
// The car's engine sound: looping layers shaped from the engine speed fraction and the gas, the
// start and stop clips, and for petrol engines the turbo whistle and blow-off. Works from RpmDot
// alone, so a copy of a remote car sounds right without an engine model.
#include "driving/engine_sound_settings.h"
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"

namespace engine {
class AudioClip;
class AudioSource;
class GameObject;
}  // namespace engine

class EngineSoundBase : public engine::Behaviour {
 public:
  engine::AudioClip* engineStartClip = nullptr;
  engine::AudioClip* engineShuttingDownClip = nullptr;
  engine::AudioClip* engineClipOn = nullptr;
  /// The shaping values; this base describes the high layer, a petrol engine the rest.
  EngineSoundSettings sound;

  /// The high layer.
  engine::AudioSource* EngineSoundOn() const { return engineSoundOn_.Get(); }

  virtual bool IsSoundStop() const;
  /// Creates each missing source on the car (called by the controller's SoundsInitialize).
  virtual void Initialize(engine::GameObject& car);
  /// A simpler shaping by speed, for callers without an engine model.
  virtual void ProcessSound(float speedDot, float gasInput);
  virtual void ReduceSourcesVolume();
  virtual void StopSources();
  virtual void StartPlay();
  virtual void Play(bool engineRunning, float rpmDot, float gasInput, float turboBoost) = 0;
  virtual void CreateTurboSoundSource(engine::GameObject& car) = 0;
  virtual void PlayBlow() = 0;
  virtual void TryPlayBlow() = 0;

  /// Plays the start clip and waits 0.3 of its length (the controller's start sequence awaits it).
  engine::Routine EngineStart();
  /// Plays the stop clip and waits 0.4 of its length.
  engine::Routine EngineStop();
  engine::Routine PlayClip(engine::AudioClip* clip, float wait, float volume);
  /// Called every frame by the controller.
  void ApplySound(bool engineRunning, float rpmDot, float gasInput, float turboBoost);
  /// Fades the layers; true (and the layers stopped) once they are quiet.
  bool StopPlay();

  void Describe(engine::Fields& f) override;

 protected:
  void SetEngineSoundOn(engine::AudioSource* source) { engineSoundOn_.Reset(source); }
  /// Moves a value towards a target by lerp, as every layer does.
  static void FadeTowardsZero(engine::AudioSource& source, float t);

 private:
  engine::Ref<engine::AudioSource> engineSoundOn_;
};
