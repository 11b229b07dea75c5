#pragma once
// One car's engine and engine-sound values, a configuration asset read by tuning and the catalogue.
#include "driving/engine_sound_settings.h"
#include "engine/assets/asset.h"

namespace engine {
class AudioClip;
}

class CarData final : public engine::Asset {
 public:
  int totalGears = 6;
  float gearShiftingDelay = 0.35f;
  float gearShiftingThreshold = 0.85f;
  float clutchInertia = 0.25f;
  int currentGear = 0;
  float engineTorque = 2000;
  float brakeTorque = 2000;
  float maxEngineRPM = 7000;
  float minEngineRPM = 1000;
  float maxspeed = 220;
  float downForce = 25;
  float engineInertia = 1.5f;
  bool useRevLimiter = true;
  bool useExhaustFlame = true;
  bool useClutchMarginAtFirstGear = true;
  bool useNOS = false;
  bool useTurbo = false;

  engine::AudioClip* engineClipOn = nullptr;
  engine::AudioClip* engineClipOff = nullptr;
  engine::AudioClip* engineClipIdle = nullptr;
  engine::AudioClip* blowClip = nullptr;
  /// The engine sound's shaping values.
  EngineSoundSettings sound;

  void Describe(engine::Fields& f) override;
};
