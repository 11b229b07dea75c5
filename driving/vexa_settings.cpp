/*
 * Hands out the one settings object that the cars and the controls share, and lists the fields
 * stored with it. A request goes first to the world's cached reference, then to the engine's
 * resources, and last to a freshly made set of defaults that is registered as if it were the
 * asset. Callers therefore get a usable reference whether or not the asset exists, and a change
 * made through it is seen by the others reading the same object.
 */
#include "driving/vexa_settings.h"

#include <memory>
#include <typeindex>

#include "engine/assets/resources.h"
#include "engine/audio/audio_clip.h"
#include "engine/log/debug.h"
#include "engine/object/ref.h"
#include "engine/reflect/fields.h"
#include "engine/runtime/world_local.h"

namespace {
// The settings a world's cars read every step, so the asset is looked up once per world; it turns
// null when the asset is unloaded and is looked up again.
struct SettingsCache {
  engine::Ref<Vexa_Settings> settings;
};
}  // namespace

Vexa_Settings& Vexa_Settings::Instance() {
  // Bound by reference, so the Reset below fills the world's cache; with a copy each call would
  // repeat the lookup.
  engine::Ref<Vexa_Settings>& cached = engine::WorldLocal<SettingsCache>().settings;
  if (cached) return *cached;
  Vexa_Settings* found = engine::Resources::Load<Vexa_Settings>(ASSET_NAME);
  if (!found) {
    engine::Debug::LogError("Settings asset {0} is missing; the cars use default settings", ASSET_NAME);
    // Keep the defaults under the asset's name so the line is not repeated every step.
    auto defaults = std::make_unique<Vexa_Settings>();
    defaults->SetName(ASSET_NAME);
    // The plain pointer is taken before the move below empties the unique_ptr; the object itself
    // stays where it is.
    found = defaults.get();
    // Ownership passes to the resources, and the cache only refers to the object.
    engine::Resources::Add(std::type_index(typeid(Vexa_Settings)), ASSET_NAME, std::move(defaults));
  }
  // Both paths arrive here with a non-null pointer, so the dereference below holds.
  cached.Reset(found);
  return *found;
}

// The names are the keys of the stored settings, so renaming one cuts existing data off from its
// field. controllerType is left out on purpose of being stored, and a new setting needs a line
// here to be stored.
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
  f("changeCameraKey", changeCameraKey);
  f("slowMotionKey", slowMotionKey);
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
