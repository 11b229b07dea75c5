#include "car_model/music_player.h"

#include <algorithm>

#include "core/global_audio_system.h"
#include "core/global_events.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "ui/music_volume_settings.h"

void MusicPlayer::Describe(engine::Fields& f) {
  InteractiveObject::Describe(f);
  f("clips", clips);
}

void MusicPlayer::Awake() {
  InteractiveObject::Awake();
  // A name that did not load was logged by the loader; the radio skips it.
  std::erase(clips, nullptr);
  source = GlobalAudioSystem::InstantiateSource(transform().Position(), &transform());
  if (!source) return;
  source->volume = MusicVolumeSettings::Volume();
  source->loop = false;
  source->playOnAwake = false;
  source->bypassEffects = false;
  source->bypassListenerEffects = true;
  source->bypassReverbZones = true;
  source->outputAudioMixerGroup = nullptr;
}

void MusicPlayer::OnEnable() {
  InteractiveObject::OnEnable();
  if (source) source->volume = MusicVolumeSettings::Volume();
}

bool MusicPlayer::IsPlaying() const { return source && source->isPlaying(); }

void MusicPlayer::Play() {
  if (!source) return WarnMissingOnce("sound source");
  if (source->clip && source->IsPaused()) {
    source->UnPause();
  } else if (source->clip) {
    source->Play();
  } else if (clips.empty()) {
    return WarnMissingOnce("music clips");
  } else {
    PlayClip(0);
  }
  GlobalEvents::OnCarMusic(this, true);
}

void MusicPlayer::Pause() {
  if (!source) return WarnMissingOnce("sound source");
  source->Pause();
  GlobalEvents::OnCarMusic(this, false);
}

void MusicPlayer::PlayNext() {
  if (!source || clips.empty()) return WarnMissingOnce(source ? "music clips" : "sound source");
  PlayClip((current_ + 1) % static_cast<int>(clips.size()));
  GlobalEvents::OnCarMusic(this, true);
}

void MusicPlayer::PlayPrevious() {
  if (!source || clips.empty()) return WarnMissingOnce(source ? "music clips" : "sound source");
  PlayClip((current_ <= 0 ? static_cast<int>(clips.size()) : current_) - 1);
  GlobalEvents::OnCarMusic(this, true);
}

void MusicPlayer::PlayClip(int index) {
  current_ = index;
  if (source->isPlaying()) source->Stop();
  source->clip = clips[index];
  source->Play();
}

void MusicPlayer::StartInteraction() {
  if (IsPlaying())
    Pause();
  else
    Play();
  InteractiveObject::StartInteraction();
}
