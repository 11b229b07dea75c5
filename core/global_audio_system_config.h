#pragma once
// The audio configuration shared by the whole game (asset "AudioSystemConfig"): the mixer, the
// common clips and volumes, the output groups and the template of pooled one-shot sources.
#include "engine/assets/asset.h"

namespace engine {
class AudioClip;
class AudioMixer;
class AudioMixerGroup;
class Prefab;
}  // namespace engine

/// The states of the car-music low-pass switch.
enum class AudioGroups { WITHOUT_SUB = 0, WITHOUT_SUB_LOWPASS = 1, WITH_SUB = 2, WITH_SUB_LOWPASS = 3 };

class GlobalAudioSystemConfig final : public engine::Asset {
 public:
  static constexpr const char* FILE_NAME = "AudioSystemConfig";
  static constexpr float VOLUME_CHECKPOINT = 0.9f;
  static constexpr float VOLUME_START = 1.0f;
  static constexpr float VOLUME_COUNTDOWN = 1.0f;

  engine::AudioMixer* audioMixer = nullptr;
  float guiVolume = 0.7f;
  engine::AudioClip* buttonClip = nullptr;
  engine::AudioClip* toggleClip = nullptr;
  engine::AudioClip* refuelClip = nullptr;
  float refuelVolume = 1;
  engine::AudioClip* spendMoneyClip = nullptr;
  engine::AudioClip* spendBlueprintClip = nullptr;
  float moneyVolume = 1;
  engine::AudioClip* canisterClip = nullptr;
  float canisterVolume = 1;
  engine::AudioClip* missionCompleteClip = nullptr;
  engine::AudioClip* missionFailClip = nullptr;
  engine::AudioClip* checkpointPassedClip = nullptr;
  engine::AudioClip* lapPassedClip = nullptr;
  engine::AudioClip* countdownClip = nullptr;
  engine::AudioClip* raceStartClip = nullptr;
  engine::AudioClip* intruderStoppedClip = nullptr;
  float intruderStoppedVolume = 1;
  engine::AudioMixerGroup* MASTER = nullptr;
  engine::AudioMixerGroup* GUI = nullptr;
  engine::AudioMixerGroup* CAR_SOUND = nullptr;
  engine::AudioMixerGroup* AMBIENT = nullptr;
  engine::AudioMixerGroup* BACKGROUND_MUSIC = nullptr;
  engine::AudioMixerGroup* WEAPON = nullptr;
  engine::AudioMixerGroup* FX = nullptr;
  engine::AudioMixerGroup* WITHOUT_SUB = nullptr;
  engine::AudioMixerGroup* WITH_SUB = nullptr;
  /// The AudioGroups value last applied by the low-pass switch.
  int currentShot = 0;
  /// An object with one audio source; every pooled source is a copy of it.
  engine::Prefab* oneShotTemplate = nullptr;

  void Describe(engine::Fields& f) override;

  /// The asset, loaded on first use and again whenever the cached one is gone; null without it.
  static GlobalAudioSystemConfig* Instance();
  static engine::AudioMixerGroup* MASTER_GROUP();
  static engine::AudioMixerGroup* CAR_SOUND_GROUP();
  static engine::AudioMixerGroup* AMBIENT_GROUP();
  static engine::AudioMixerGroup* BACKGROUND_MUSIC_GROUP();
  static engine::AudioMixerGroup* WEAPON_GROUP();
  static engine::AudioMixerGroup* FX_GROUP();
  static engine::AudioMixerGroup* CAR_WITHOUT_SUB_GROUP();
  static engine::AudioMixerGroup* CAR_WITH_SUB_GROUP();

  /// Sets the car-music low-pass cut-off of the mixer for the state; nothing when the state is
  /// the one last applied.
  void TransitionAudioGroup(AudioGroups group);
};
