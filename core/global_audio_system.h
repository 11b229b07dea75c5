#pragma once
// The game's audio facade: interface sounds on one flat source, one-shot sounds at a point on
// pooled sources that go back to the pool when their clip ends, sources lent to callers, and
// the car-music low-pass switch. Every operation is static; a missing clip, system or
// configuration is silent.
#include "core/global_audio_system_config.h"
#include "engine/math/vector3.h"
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"

namespace engine {
class AudioClip;
class AudioMixerGroup;
class AudioSource;
class GameObject;
class Transform;
}  // namespace engine

class GlobalAudioSystem final : public engine::Behaviour {
 public:
  /// The source of interface sounds; made when the scene leaves it empty.
  engine::Ref<engine::AudioSource> guiSource;

  /// How long a returned source waits in the pool before it is destroyed, in real seconds.
  static constexpr float SOURCE_CACHE_TIME = 10;

  void Describe(engine::Fields& f) override;
  void Awake() override;
  void OnDestroy() override;

  /// The current world's system: the cached one, the first in the world, or a new
  /// "GlobalAudioSystem".
  static GlobalAudioSystem* Instance();
  static GlobalAudioSystemConfig* Config() { return GlobalAudioSystemConfig::Instance(); }

  /// Plays once on the interface source at guiVolume × volume × the stored sounds volume.
  static void PlayGuiSound(engine::AudioClip* clip, float volume);
  /// Plays once at a world position on a pooled source (following `attachment` when given),
  /// routed to `group` (FX when none); the source goes back to the pool after the clip.
  static void PlayClipAtPoint(engine::AudioClip* clip, const engine::Vector3& position, float volume,
                              engine::AudioMixerGroup* group, engine::Transform* attachment, float dopplerLevel);
  static void PlayClipAtPoint(engine::AudioClip* clip, const engine::Vector3& position, float volume,
                              engine::AudioMixerGroup* group = nullptr);
  /// Lends a pooled source at the position under root (the system when none), routed to group
  /// (FX when none), doppler 0, pitch 1, volume 1, not playing. Give it back with DestroyAudioSource.
  static engine::AudioSource* InstantiateSource(const engine::Vector3& position, engine::Transform* root = nullptr,
                                                engine::AudioMixerGroup* group = nullptr);
  /// Clears the clip, resets pitch and volume and gives the source back to the pool.
  static void DestroyAudioSource(engine::AudioSource* source);
  /// Adds a new source to the owner, routed to the group.
  static engine::AudioSource* CreateAudioSource(engine::GameObject& owner, engine::AudioMixerGroup* group);
  /// The same routed to MASTER.
  static engine::AudioSource* CreateAudioSource(engine::GameObject& owner);
  static void TransitionAudioGroup(AudioGroups group);

  /// The player's sound setting (key-value store "sounds_volume", 1 when unset).
  static float SoundsVolume();

 private:
  static engine::AudioSource* LendSource(const engine::Vector3& position, engine::Transform* parent,
                                         engine::AudioMixerGroup* group, float dopplerLevel);
  engine::Routine ReturnAfter(engine::Ref<engine::AudioSource> source, float seconds);
};
