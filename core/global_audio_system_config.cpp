/*
 * Loads the shared audio asset, lists its fields for reflection and switches the low-pass cut-offs
 * of the car music. Instance keeps one reference per world and the static group getters go through
 * it, so they return null when the asset cannot be loaded. The last applied low-pass state is kept
 * in the asset itself, not in the world's cache.
 */
#include "core/global_audio_system_config.h"

#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_mixer_group.h"
#include "engine/object/ref.h"
#include "engine/reflect/fields.h"
#include "engine/runtime/world_local.h"

namespace {
// A world's hold on the shared asset.
struct ConfigCache {
  engine::Ref<GlobalAudioSystemConfig> config;
};
}  // namespace

void GlobalAudioSystemConfig::Describe(engine::Fields& f) {
  f("audioMixer", audioMixer);
  f("guiVolume", guiVolume);
  f("buttonClip", buttonClip);
  f("toggleClip", toggleClip);
  f("refuelClip", refuelClip);
  f("refuelVolume", refuelVolume);
  f("spendMoneyClip", spendMoneyClip);
  f("spendBlueprintClip", spendBlueprintClip);
  f("moneyVolume", moneyVolume);
  f("canisterClip", canisterClip);
  f("canisterVolume", canisterVolume);
  f("missionCompleteClip", missionCompleteClip);
  f("missionFailClip", missionFailClip);
  f("checkpointPassedClip", checkpointPassedClip);
  f("lapPassedClip", lapPassedClip);
  f("countdownClip", countdownClip);
  f("raceStartClip", raceStartClip);
  f("intruderStoppedClip", intruderStoppedClip);
  f("intruderStoppedVolume", intruderStoppedVolume);
  f("MASTER", MASTER);
  f("GUI", GUI);
  f("CAR_SOUND", CAR_SOUND);
  f("AMBIENT", AMBIENT);
  f("BACKGROUND_MUSIC", BACKGROUND_MUSIC);
  f("WEAPON", WEAPON);
  f("FX", FX);
  f("WITHOUT_SUB", WITHOUT_SUB);
  f("WITH_SUB", WITH_SUB);
  f("currentShot", currentShot);
  f("oneShotTemplate", oneShotTemplate);
}

GlobalAudioSystemConfig* GlobalAudioSystemConfig::Instance() {
  engine::Ref<GlobalAudioSystemConfig>& cached = engine::WorldLocal<ConfigCache>().config;
  // An empty reference triggers another load, so a failed load is tried again on the next call,
  // and an asset that was unloaded is fetched anew.
  if (!cached) cached.Reset(engine::Resources::Load<GlobalAudioSystemConfig>(FILE_NAME));
  return cached.Get();
}

// Generates one static getter per output group. Each looks the asset up on every call, so callers
// never hold a group from an asset that has been replaced unless they store it themselves.
#define GROUP_PROPERTY(Property, field)                      \
  engine::AudioMixerGroup* GlobalAudioSystemConfig::Property() { \
    auto* config = Instance();                               \
    return config ? config->field : nullptr;                 \
  }
GROUP_PROPERTY(MASTER_GROUP, MASTER)
GROUP_PROPERTY(CAR_SOUND_GROUP, CAR_SOUND)
GROUP_PROPERTY(AMBIENT_GROUP, AMBIENT)
GROUP_PROPERTY(BACKGROUND_MUSIC_GROUP, BACKGROUND_MUSIC)
GROUP_PROPERTY(WEAPON_GROUP, WEAPON)
GROUP_PROPERTY(FX_GROUP, FX)
GROUP_PROPERTY(CAR_WITHOUT_SUB_GROUP, WITHOUT_SUB)
GROUP_PROPERTY(CAR_WITH_SUB_GROUP, WITH_SUB)
#undef GROUP_PROPERTY

void GlobalAudioSystemConfig::TransitionAudioGroup(AudioGroups group) {
  const int value = static_cast<int>(group);
  // One remembered value covers both parameters. Asking for WITH_SUB_LOWPASS (3) twice sets the
  // mixer once, and a cut-off changed elsewhere in between stays as it is.
  if (value == currentShot) return;
  // Recorded before the mixer check, so the state advances even when there is no mixer to set.
  currentShot = value;
  if (!audioMixer) return;
  switch (group) {
    // Each case touches one parameter and leaves the other: going from WITHOUT_SUB_LOWPASS to
    // WITH_SUB opens car_sub_lowpass to 22000 while car_nosub_lowpass remains at 1600.
    case AudioGroups::WITHOUT_SUB: audioMixer->SetFloat("car_nosub_lowpass", 22000); break;
    case AudioGroups::WITHOUT_SUB_LOWPASS: audioMixer->SetFloat("car_nosub_lowpass", 1600); break;
    case AudioGroups::WITH_SUB: audioMixer->SetFloat("car_sub_lowpass", 22000); break;
    case AudioGroups::WITH_SUB_LOWPASS: audioMixer->SetFloat("car_sub_lowpass", 1600); break;
    default: break;  // values outside the four are remembered and set nothing
  }
}
