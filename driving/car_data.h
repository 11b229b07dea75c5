#pragma once
// One car's engine and engine-sound values, a configuration asset read by tuning and the catalogue.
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

  float gasSoundVolume = 0.3f;
  float minHighSoundPitch = 1;
  float maxHighSoundPitch = 1.5f;
  float minHighSoundVolume = 0.05f;
  float maxHighSoundVolume = 0.5f;
  float minLowSoundPitch = 0.1f;
  float maxLowSoundPitch = 1.5f;
  float minLowSoundVolume = 0.05f;
  float maxLowSoundVolume = 0.3f;
  float minIdleSoundPitch = 1;
  float maxIdleSoundPitch = 1.5f;
  float minIdleSoundVolume = 0.1f;
  float maxIdleSoundVolume = 0.3f;
  float maxTurboVolume = 0.3f;
  float minTurboPitch = 0;
  float maxTurboPitch = 5;
  float soundLowStart = 0.25f;
  float soundLowMax = 0.5f;
  float soundLowEnd = 0.8f;

  void Describe(engine::Fields& f) override;
};
