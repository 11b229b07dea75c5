/*
 * Binds a car's configuration values to string keys through one visitor; a renamed key no longer
 * matches data stored under the old one.
 */
#include "driving/car_data.h"

#include "engine/audio/audio_clip.h"
#include "engine/reflect/fields.h"

void CarData::Describe(engine::Fields& f) {
  f("totalGears", totalGears);
  f("gearShiftingDelay", gearShiftingDelay);
  f("gearShiftingThreshold", gearShiftingThreshold);
  f("clutchInertia", clutchInertia);
  f("currentGear", currentGear);
  f("engineTorque", engineTorque);
  f("brakeTorque", brakeTorque);
  f("maxEngineRPM", maxEngineRPM);
  f("minEngineRPM", minEngineRPM);
  f("maxspeed", maxspeed);
  f("downForce", downForce);
  f("engineInertia", engineInertia);
  f("useRevLimiter", useRevLimiter);
  f("useExhaustFlame", useExhaustFlame);
  f("useClutchMarginAtFirstGear", useClutchMarginAtFirstGear);
  f("useNOS", useNOS);
  f("useTurbo", useTurbo);
  f("engineClipOn", engineClipOn);
  f("engineClipOff", engineClipOff);
  f("engineClipIdle", engineClipIdle);
  f("blowClip", blowClip);
  // The same visitor is passed on without a key of its own, so the sound keys join those above and
  // must not repeat them.
  sound.Describe(f);
}
