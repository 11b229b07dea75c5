/*
 * Creates an object with a configured audio source, optionally plays it and schedules its removal,
 * then files it under a folder object. The folder is looked up by name under the parent and made
 * on first use, so later calls for that parent share it.
 */
#include "driving/vexa_create_audio_source.h"

#include "core/global_audio_system.h"
#include "core/global_audio_system_config.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/runtime/world.h"

using engine::GameObject;

engine::AudioSource& Vexa_CreateAudioSource::NewAudioSource(GameObject& parent, const std::string& name,
                                                            float minDistance, float maxDistance, float volume,
                                                            engine::AudioClip* clip, bool loop, bool playNow,
                                                            bool destroyAfterFinished,
                                                            engine::AudioMixerGroup* group) {
  GameObject* go = GameObject::Create(name);
  go->transform().SetParent(&parent.transform(), false);
  auto& source = *GlobalAudioSystem::CreateAudioSource(*go, group ? group : GlobalAudioSystemConfig::CAR_SOUND_GROUP());
  source.minDistance = minDistance;
  source.maxDistance = maxDistance;
  source.volume = volume;
  source.clip = clip;
  source.loop = loop;
  source.dopplerLevel = 0.5f;
  // Both distances must be 0 for flat sound: 0 and 10 still give 1, fully positional.
  source.spatialBlend = (minDistance == 0 && maxDistance == 0) ? 0.0f : 1.0f;
  source.playOnAwake = playNow;
  // A clipless source has nothing to play; the engine would only log it.
  if (playNow && clip) source.Play();
  // The delay is the clip's length even if loop is set or playNow is false, so a caller must not
  // keep the returned reference beyond it.
  if (destroyAfterFinished) engine::Destroy(go, clip ? clip->length : 0.0f);

  engine::Transform* folder = parent.transform().Find("All Audio Sources");
  if (!folder) {
    GameObject* f = GameObject::Create("All Audio Sources");
    f->transform().SetParent(&parent.transform(), false);
    folder = &f->transform();
  }
  go->transform().SetParent(folder, false);
  return source;
}
