/*
 * Plays interface sounds on one flat source and positional sounds on sources borrowed from the
 * prefab pool. The static calls find the current world's system through Instance, which creates
 * one when none exists, and read the shared configuration for volumes, the default group and the
 * source template. LendSource is the common way to a pooled source: PlayClipAtPoint schedules its
 * return with ReturnAfter, while a caller of InstantiateSource has to hand it back through
 * DestroyAudioSource.
 */
#include "core/global_audio_system.h"

#include "core/prefab_pool.h"
#include "engine/assets/prefab.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer_group.h"
#include "engine/audio/audio_source.h"
#include "engine/log/debug.h"
#include "engine/math/quaternion.h"
#include "engine/reflect/fields.h"
#include "engine/runtime/world.h"
#include "engine/runtime/world_local.h"
#include "engine/store/key_value_store.h"

using engine::AudioSource;

namespace {
// The audio system of a world.
struct CurrentSystem {
  engine::Ref<GlobalAudioSystem> system;
};
engine::Ref<GlobalAudioSystem>& InstanceOf(engine::World& world) {
  return engine::WorldLocal<CurrentSystem>(world).system;
}
// The settings key of the sound volume, read here directly: the settings blocks live above core.
constexpr const char* SOUNDS_VOLUME_KEY = "sounds_volume";
}  // namespace

void GlobalAudioSystem::Describe(engine::Fields& f) { f("guiSource", guiSource); }

void GlobalAudioSystem::Awake() {
  auto& instance = InstanceOf(gameObject().world());
  // The first system to wake becomes the world's instance; a later one does not displace it but
  // still gets its own interface source.
  if (!instance) instance.Reset(this);
  if (guiSource) return;
  // No mixer group: the mixer's sound volume does not reach it, so PlayGuiSound applies the
  // setting itself. Interface sounds play through the game's pause and its lowered volume.
  auto& source = gameObject().AddComponent<AudioSource>();
  source.playOnAwake = false;
  source.spatialBlend = 0;
  source.ignoreListenerVolume = true;
  source.ignoreListenerPause = true;
  source.bypassListenerEffects = true;
  source.bypassReverbZones = true;
  source.bypassEffects = true;
  guiSource.Reset(&source);
}

void GlobalAudioSystem::OnDestroy() {
  auto& instance = InstanceOf(gameObject().world());
  // Only the registered system clears the entry, so destroying a second one leaves the current
  // instance in place.
  if (instance.Get() == this) instance.Reset();
}

GlobalAudioSystem* GlobalAudioSystem::Instance() {
  auto& instance = InstanceOf(engine::World::Current());
  // An object already marked for destruction can still be reachable here, so it is passed over and
  // a replacement is looked up or made.
  if (GlobalAudioSystem* cached = instance.Get(); cached && !cached->gameObject().IsDestroyRequested()) return cached;
  GlobalAudioSystem* found = engine::FindObjectOfType<GlobalAudioSystem>();
  if (!found) found = &engine::GameObject::Create("GlobalAudioSystem")->AddComponent<GlobalAudioSystem>();
  instance.Reset(found);
  return found;
}

float GlobalAudioSystem::SoundsVolume() {
  return engine::KeyValueStore::Instance().GetFloat(SOUNDS_VOLUME_KEY, 1.0f);
}

void GlobalAudioSystem::PlayGuiSound(engine::AudioClip* clip, float volume) {
  GlobalAudioSystem* system = Instance();
  GlobalAudioSystemConfig* config = Config();
  if (!system || !clip || !config || !system->guiSource) return;
  // With guiVolume 0.7, volume 0.5 and a stored setting of 0.5, the clip plays at 0.7 × 0.5 × 0.5
  // = 0.175. The setting is read on each call, so a change applies to the next sound.
  system->guiSource->PlayOneShot(clip, config->guiVolume * volume * SoundsVolume());
}

AudioSource* GlobalAudioSystem::LendSource(const engine::Vector3& position, engine::Transform* parent,
                                           engine::AudioMixerGroup* group, float dopplerLevel) {
  GlobalAudioSystem* system = Instance();
  GlobalAudioSystemConfig* config = Config();
  if (!system || !config || !config->oneShotTemplate) return nullptr;
  // Without a parent the source hangs under the system. With one it moves along with that parent
  // and may be destroyed with it, which ReturnAfter has to allow for.
  engine::GameObject* obj = PrefabPool::InstantiatePooledObj(config->oneShotTemplate, position, engine::Quaternion::identity,
                                                             parent ? parent : &system->transform());
  if (!obj) return nullptr;
  auto* source = obj->GetComponent<AudioSource>();
  if (!source) {
    engine::Debug::LogError("GlobalAudioSystem: the one-shot template {0} has no audio source",
                            config->oneShotTemplate->Name());
    // The object was already taken from the pool, so it is given back even though it cannot be
    // used.
    PrefabPool::Destroy(config->oneShotTemplate, obj, SOURCE_CACHE_TIME);
    return nullptr;
  }
  source->outputAudioMixerGroup = group ? group : config->FX;
  source->dopplerLevel = dopplerLevel;
  // A pooled source may still carry the previous borrower's pitch and volume, so both are set on
  // every loan.
  source->pitch = 1;
  source->volume = 1;
  return source;
}

void GlobalAudioSystem::PlayClipAtPoint(engine::AudioClip* clip, const engine::Vector3& position, float volume,
                                        engine::AudioMixerGroup* group, engine::Transform* attachment,
                                        float dopplerLevel) {
  if (!clip) return;
  AudioSource* source = LendSource(position, attachment, group, dopplerLevel);
  if (!source) return;
  // Not scaled by the setting: the source's mixer group carries it.
  source->PlayOneShot(clip, volume);
  // The routine runs on the system and not on the source, and holds a Ref so it can tell after the
  // wait whether the source still exists. The clip's plain length is the right wait because
  // LendSource set the pitch to 1.
  Instance()->StartRoutine(Instance()->ReturnAfter(engine::Ref<AudioSource>(source), clip->length));
}

void GlobalAudioSystem::PlayClipAtPoint(engine::AudioClip* clip, const engine::Vector3& position, float volume,
                                        engine::AudioMixerGroup* group) {
  PlayClipAtPoint(clip, position, volume, group, nullptr, 0);
}

engine::Routine GlobalAudioSystem::ReturnAfter(engine::Ref<AudioSource> source, float seconds) {
  co_await engine::Wait::Seconds(seconds);
  if (!source) co_return;  // it went with its attachment
  // Given back through the pool (not merely hidden), so nobody else can take it while in use.
  GlobalAudioSystemConfig* config = Config();
  // The configuration is fetched again because it may have gone during the wait; without a
  // template the pool is given the object alone.
  if (config && config->oneShotTemplate)
    PrefabPool::Destroy(config->oneShotTemplate, &source->gameObject(), SOURCE_CACHE_TIME);
  else
    PrefabPool::Destroy(&source->gameObject(), SOURCE_CACHE_TIME);
}

AudioSource* GlobalAudioSystem::InstantiateSource(const engine::Vector3& position, engine::Transform* root,
                                                  engine::AudioMixerGroup* group) {
  AudioSource* source = LendSource(position, root, group, 0);
  if (!source) return nullptr;
  source->clip = nullptr;
  // The source is handed over silent and without a clip, whatever the template or an earlier
  // borrower left on it.
  source->Stop();
  return source;
}

void GlobalAudioSystem::DestroyAudioSource(AudioSource* source) {
  if (!source) return;
  // Playback ends before the object goes back, so no sound carries over to the next borrower. The
  // caller must not use the pointer afterwards, since the pool may lend the object again or
  // destroy it.
  source->Stop();
  source->clip = nullptr;
  source->pitch = 1;
  source->volume = 1;
  GlobalAudioSystemConfig* config = Config();
  if (config && config->oneShotTemplate)
    PrefabPool::Destroy(config->oneShotTemplate, &source->gameObject(), SOURCE_CACHE_TIME);
  else
    PrefabPool::Destroy(&source->gameObject(), SOURCE_CACHE_TIME);
}

AudioSource* GlobalAudioSystem::CreateAudioSource(engine::GameObject& owner, engine::AudioMixerGroup* group) {
  auto& source = owner.AddComponent<AudioSource>();
  source.outputAudioMixerGroup = group;
  return &source;
}

AudioSource* GlobalAudioSystem::CreateAudioSource(engine::GameObject& owner) {
  return CreateAudioSource(owner, GlobalAudioSystemConfig::MASTER_GROUP());
}

void GlobalAudioSystem::TransitionAudioGroup(AudioGroups group) {
  if (GlobalAudioSystemConfig* config = Config()) config->TransitionAudioGroup(group);
}
