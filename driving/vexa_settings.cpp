#include "driving/vexa_settings.h"

#include <memory>
#include <typeindex>

#include "engine/assets/resources.h"
#include "engine/audio/audio_clip.h"
#include "engine/log/debug.h"
#include "engine/reflect/fields.h"

Vexa_Settings& Vexa_Settings::Instance() {
  if (auto* s = engine::Resources::Load<Vexa_Settings>(ASSET_NAME)) return *s;
  engine::Debug::LogError("Settings asset {0} is missing; the cars use default settings", ASSET_NAME);
  // Cache the defaults under the asset's name so the line is not repeated every step.
  auto defaults = std::make_unique<Vexa_Settings>();
  defaults->SetName(ASSET_NAME);
  Vexa_Settings* raw = defaults.get();
  engine::Resources::Add(std::type_index(typeid(Vexa_Settings)), ASSET_NAME, std::move(defaults));
  return *raw;
}

void Vexa_Settings::Describe(engine::Fields& f) {
  f("maxAngularVelocity", maxAngularVelocity);
  f("behaviorType", behaviorType);
  f("useFixedWheelColliders", useFixedWheelColliders);
  f("useAutomaticGear", useAutomaticGear);
  f("runEngineAtAwake", runEngineAtAwake);
  f("keepEnginesAlive", keepEnginesAlive);
  f("autoReverse", autoReverse);
  f("autoReset", autoReset);
  f("contactParticles", contactParticles);
  f("useTelemetry", useTelemetry);
  f("UIButtonSensitivity", UIButtonSensitivity);
  f("UIButtonGravity", UIButtonGravity);
  f("gyroSensitivity", gyroSensitivity);
  f("controllsType", controllsType);
  f("dontUseAnyParticleEffects", dontUseAnyParticleEffects);
  f("dontUseSkidmarks", dontUseSkidmarks);
  f("dontUseChassisJoint", dontUseChassisJoint);
  f("useLightProjectorForLightingEffect", useLightProjectorForLightingEffect);
  f("projectorIgnoreLayer", projectorIgnoreLayer);
  f("gearShiftingClips", gearShiftingClips);
  f("crashClips", crashClips);
  f("engineStartClip", engineStartClip);
  f("engineStopClip", engineStopClip);
  f("windClip", windClip);
  f("brakeClip", brakeClip);
  f("NOSClip", NOSClip);
  f("turboClip", turboClip);
  f("blowoutClip", blowoutClip);
  f("maxGearShiftingSoundVolume", maxGearShiftingSoundVolume);
  f("maxCrashSoundVolume", maxCrashSoundVolume);
  f("maxWindSoundVolume", maxWindSoundVolume);
  f("maxBrakeSoundVolume", maxBrakeSoundVolume);
  f("maxBlowSoundVolume", maxBlowSoundVolume);
  f("exhaustVolume", exhaustVolume);
  f("engineStartVolume", engineStartVolume);
  f("engineStopVolume", engineStopVolume);
}
