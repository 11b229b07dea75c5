#pragma once
// What a contact sounds and looks like: clips, their volume and a particle template, for the
// contacts with objects of the config's layers. The car config adds louder clips for harder hits.
#include <vector>

#include "engine/object/layer_mask.h"

namespace engine {
class AudioClip;
class Fields;
class Prefab;
}  // namespace engine

class EffectConfig {
 public:
  engine::LayerMask collisionMask;
  std::vector<engine::AudioClip*> audio;
  float volume = 1;
  /// Template of the particle effect, optional.
  engine::Prefab* particle = nullptr;

  virtual ~EffectConfig() = default;
  bool HasAudio() const { return !audio.empty(); }
  /// A uniformly random entry of audio, null when it is empty.
  engine::AudioClip* GetAudio() const;
  virtual void Describe(engine::Fields& f);

 protected:
  static engine::AudioClip* RandomClip(const std::vector<engine::AudioClip*>& clips);
};

class CarEffectConfig final : public EffectConfig {
 public:
  std::vector<engine::AudioClip*> middleImpulseAudio;
  std::vector<engine::AudioClip*> highImpulseAudio;

  /// The clip for a hit of impulse magnitude i: high above highImpulse, middle above middleImpulse,
  /// else the base list; null when that list is empty.
  engine::AudioClip* GetAudio(float impulse, float middleImpulse, float highImpulse) const;
  void Describe(engine::Fields& f) override;
};
