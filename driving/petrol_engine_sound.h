#pragma once
// The engine sound of a combustion engine: idle, low and high layers crossing over with the
// engine speed, a turbo whistle and a blow-off.
#include "driving/engine_sound_base.h"

class PetrolEngineSound final : public EngineSoundBase {
 public:
  static constexpr float SOUND_LOW_RPM_START = 0.25f;
  static constexpr float SOUND_LOW_RPM_MAX = 0.5f;
  static constexpr float SOUND_LOW_RPM_END = 0.75f;

  engine::AudioClip* engineClipOff = nullptr;
  engine::AudioClip* engineClipIdle = nullptr;
  engine::AudioClip* blowClip = nullptr;

  engine::AudioSource* engineSoundOff() const { return engineSoundOff_.Get(); }
  engine::AudioSource* engineSoundIdle() const { return engineSoundIdle_.Get(); }
  engine::AudioSource* turboSound() const { return turboSound_.Get(); }
  engine::AudioSource* blowSound() const { return blowSound_.Get(); }

  bool IsSoundStop() const override;
  void Initialize(engine::GameObject& car) override;
  void ReduceSourcesVolume() override;
  void StopSources() override;
  void StartPlay() override;
  void Play(bool engineRunning, float rpmDot, float gasInput, float turboBoost) override;
  void CreateTurboSoundSource(engine::GameObject& car) override;
  void PlayBlow() override;
  void TryPlayBlow() override;

  void Describe(engine::Fields& f) override;
  /// Takes the start and stop clips from the kit settings.
  void Awake() override;

 private:
  engine::Ref<engine::AudioSource> engineSoundOff_, engineSoundIdle_, turboSound_, blowSound_;
};
