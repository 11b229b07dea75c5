/*
 * Chooses the clip for a contact at random from one configured list. The plain config has a single
 * list, while the car config first selects one by impulse; both then draw through RandomClip.
 */
#include "core/effect_config.h"

#include "engine/audio/audio_clip.h"
#include "engine/math/random.h"
#include "engine/assets/prefab.h"
#include "engine/reflect/fields.h"

engine::AudioClip* EffectConfig::RandomClip(const std::vector<engine::AudioClip*>& clips) {
  if (clips.empty()) return nullptr;
  // A clip's choice is cosmetic: it must not move the gameplay rolls.
  const int pick = engine::Random::Cosmetic().Range(0, static_cast<int>(clips.size()));
  return clips[static_cast<std::size_t>(pick)];
}

engine::AudioClip* EffectConfig::GetAudio() const { return RandomClip(audio); }

void EffectConfig::Describe(engine::Fields& f) {
  f("collisionMask", collisionMask);
  f("audio", audio);
  f("volume", volume);
  f("particle", particle);
}

engine::AudioClip* CarEffectConfig::GetAudio(float impulse, float middleImpulse, float highImpulse) const {
  // Both limits are exclusive: with 5000 and 10000, an impulse of 10000 takes the middle list and
  // 10001 the high one. An empty chosen list gives null, without falling back to a softer one.
  if (impulse > highImpulse) return RandomClip(highImpulseAudio);
  if (impulse > middleImpulse) return RandomClip(middleImpulseAudio);
  return RandomClip(audio);
}

void CarEffectConfig::Describe(engine::Fields& f) {
  EffectConfig::Describe(f);
  f("middleImpulseAudio", middleImpulseAudio);
  f("highImpulseAudio", highImpulseAudio);
}
