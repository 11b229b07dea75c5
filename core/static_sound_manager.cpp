/*
 * Plays a list of clips through one audio source and moves its volume toward a target on every
 * frame. Each world records one manager: a newer one takes the record in Awake and tells the old
 * one to fade out and be destroyed. Start sets up the source and may begin playing; Update then
 * drives the fade and asks for the next clip when the source is not playing. The global volume is
 * read once a second, not per frame.
 */
#include "core/static_sound_manager.h"

#include <cmath>

#include "core/global_audio_system.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/log/debug.h"
#include "engine/math/mathf.h"
#include "engine/object/game_object.h"
#include "engine/reflect/fields.h"
#include "engine/runtime/time.h"
#include "engine/runtime/world.h"
#include "engine/runtime/world_local.h"
#include "engine/store/key_value_store.h"

namespace {

struct SoundManagerState {
  engine::Ref<StaticSoundManager> instance;
};

}  // namespace

StaticSoundManager* StaticSoundManager::Instance() { return engine::WorldLocal<SoundManagerState>().instance.Get(); }

void StaticSoundManager::Describe(engine::Fields& f) {
  Behaviour::Describe(f);
  f("playOnAwake", playOnAwake);
  f("musicLoop", musicLoop);
  f("isMusic", isMusic);
  f("fadeVolumeTime", fadeVolumeTime);
}

void StaticSoundManager::Awake() {
  audio_ = GetComponent<engine::AudioSource>();
  if (!audio_) engine::Debug::LogWarning("{0}: a sound manager without a sound source", gameObject().Name());
  if (musicLoop.empty()) engine::Debug::LogWarning("{0}: a sound manager without a music loop", gameObject().Name());
  if (audio_) {
    // The source's configured volume becomes the full level, and starting from 0 lets Update fade
    // it in. With 0.8 here and a global volume of 0.5 the fade ends at 0.4.
    volume_ = audio_->volume;
    audio_->volume = 0;
  }
  isDestroying_ = false;
  auto& state = engine::WorldLocal<SoundManagerState>(gameObject().world());
  // Must run before the record is overwritten, since the old manager is reached only through it.
  if (state.instance && state.instance.Get() != this) state.instance->Destroy();
  state.instance = this;
  engine::DontDestroyOnLoad(gameObject());
  // Read once right away, because the repeating call first fires after a second and Update needs
  // the value sooner.
  RefreshGlobalVolume();
  InvokeRepeating("RefreshGlobalVolume", 1, 1);
}

void StaticSoundManager::OnDestroy() {
  auto& state = engine::WorldLocal<SoundManagerState>(gameObject().world());
  // A replaced manager is destroyed after its successor took the record, so it must not clear an
  // entry that is no longer its own.
  if (state.instance.Get() == this) state.instance.Reset();
}

void StaticSoundManager::RefreshGlobalVolume() {
  globalVolume_ = isMusic ? engine::KeyValueStore::Instance().GetFloat(MUSIC_VOLUME_KEY, MUSIC_VOLUME_DEFAULT)
                          : GlobalAudioSystem::SoundsVolume();
}

void StaticSoundManager::Start() {
  if (!audio_) return;
  audio_->bypassReverbZones = true;
  audio_->bypassListenerEffects = true;
  audio_->bypassEffects = true;
  audio_->loop = true;
  if ((audio_->clip || !musicLoop.empty()) && playOnAwake) PlayCurrent();
}

void StaticSoundManager::Update() {
  if (!audio_) return;
  const float target = isDestroying_ ? 0 : volume_ * globalVolume_;
  // A fade of no length (or a paused frame over one) jumps instead of dividing by zero.
  const float step = fadeVolumeTime > 0 ? engine::Time::deltaTime() / fadeVolumeTime : INFINITY;
  // fadeVolumeTime is the time for a change of 1. With 2 s and a frame of 0.02 s the step is 0.01,
  // so going from 0 to 0.4 takes 0.8 s.
  audio_->volume = std::isfinite(step) ? engine::Mathf::MoveTowards(audio_->volume, target, step) : target;
  if (!audio_->isPlaying() && audio_->clip) PlayNext();
}

void StaticSoundManager::PlayNext() {
  // With three clips, index 2 is followed by 0. An empty list gives -1, which PlayCurrent rejects,
  // and from -1 a list filled later starts at its first clip.
  currentSoundIndex_ = musicLoop.empty() ? -1 : (currentSoundIndex_ + 1) % static_cast<int>(musicLoop.size());
  PlayCurrent();
}

void StaticSoundManager::PlayCurrent() {
  // The range is checked here for every caller, so Start, Reset and PlayNext need no check of
  // their own.
  if (!audio_ || currentSoundIndex_ < 0 || currentSoundIndex_ >= static_cast<int>(musicLoop.size())) return;
  audio_->clip = musicLoop[static_cast<std::size_t>(currentSoundIndex_)];
  audio_->Play();
}

void StaticSoundManager::Reset() {
  currentSoundIndex_ = 0;
  // Without playOnAwake only the index goes back, and the source carries on as it was.
  if (playOnAwake) PlayCurrent();
}

void StaticSoundManager::Destroy() {
  isDestroying_ = true;
  // The removal waits as long as a full fade takes, so Update can bring the volume down first.
  engine::Destroy(&gameObject(), fadeVolumeTime);
}

void StaticSoundManager::Stop() {
  if (audio_) audio_->Stop();
}

void StaticSoundManager::Pause() {
  if (audio_) audio_->Pause();
}

void StaticSoundManager::Play() {
  // Acts on the clip the source already holds and, unlike PlayCurrent, does not pick one from
  // musicLoop.
  if (audio_) audio_->Play();
}
