/*
 * Splits the field listing into three groups, so an owner can list just the groups it needs or
 * choose their order; Describe runs them all in turn.
 */
#include "driving/engine_sound_settings.h"

#include "engine/reflect/fields.h"

void EngineSoundSettings::Describe(engine::Fields& f) {
  DescribeHighLayer(f);
  DescribePetrolLayers(f);
  DescribeLowRange(f);
}

void EngineSoundSettings::DescribeHighLayer(engine::Fields& f) {
  // The strings are the stored keys: a changed one would no longer match values saved under the
  // old name.
  f("gasSoundVolume", gasSoundVolume);
  f("minHighSoundPitch", minHighSoundPitch);
  f("maxHighSoundPitch", maxHighSoundPitch);
  f("minHighSoundVolume", minHighSoundVolume);
  f("maxHighSoundVolume", maxHighSoundVolume);
}

void EngineSoundSettings::DescribePetrolLayers(engine::Fields& f) {
  f("minLowSoundPitch", minLowSoundPitch);
  f("maxLowSoundPitch", maxLowSoundPitch);
  f("minLowSoundVolume", minLowSoundVolume);
  f("maxLowSoundVolume", maxLowSoundVolume);
  f("minIdleSoundPitch", minIdleSoundPitch);
  f("maxIdleSoundPitch", maxIdleSoundPitch);
  f("minIdleSoundVolume", minIdleSoundVolume);
  f("maxIdleSoundVolume", maxIdleSoundVolume);
  f("maxTurboVolume", maxTurboVolume);
  f("minTurboPitch", minTurboPitch);
  f("maxTurboPitch", maxTurboPitch);
}

void EngineSoundSettings::DescribeLowRange(engine::Fields& f) {
  // The defaults rise in order: the low layer starts at 0.25 of the engine speed, peaks at 0.5 and
  // ends at 0.8.
  f("soundLowStart", soundLowStart);
  f("soundLowMax", soundLowMax);
  f("soundLowEnd", soundLowEnd);
}
