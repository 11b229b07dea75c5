/*
 * Runs the radio as a chain: a random clip is requested from the library, its arrival starts
 * playback, and playback starts a timer that requests the next one. At most one timer and one
 * request are kept; starting, replacing or pausing a clip cancels both. The source's clip is the
 * current one and moves to previousClips when a random pick follows it. A failed request only
 * delays the chain by a second, while an empty library ends it until the radio is used again.
 * Volume arrives through events, and the cutoff is refreshed while a clip plays.
 */
#include "car_model/music_player.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "car_model/tuning_controller.h"
#include "core/game_timer.h"
#include "core/global_audio_system.h"
#include "core/global_events.h"
#include "core/static_camera.h"
#include "driving/car_behaviour.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_low_pass_filter.h"
#include "engine/audio/audio_source.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/runtime/time.h"
#include "ui/game_settings.h"
#include "ui/music_storage_proxy.h"
#include "ui/music_volume_settings.h"

void MusicPlayer::RefreshMusicVolume() { onMusicVolumeChanged.Raise(GetMusicVolume()); }

float MusicPlayer::GetMusicVolume() { return MusicVolumeSettings::Volume(); }

// Halfway through a band of 1 to 500, at 250.5, f is 0.5 and its cube 0.125, so the cutoff is 10 +
// 21990 × 0.125 = 2758.75.
float MusicPlayer::CutoffFrequency(float distance, float minDistance, float maxDistance) {
  float f = 0;
  if (maxDistance > minDistance)
    f = (maxDistance - distance) / (maxDistance - minDistance);
  else
    f = distance <= minDistance ? 1.0f : 0.0f;  // no band to fade over: clear or muffled
  // The negated test catches negatives too: distance 900 in a band of 1 to 500 gives about -0.8.
  if (!(f >= 0)) f = 0;  // NaN distance counts as far away
  f = std::min(f, 1.0f);
  return MIN_CUTOFF_FREQUENCY + (MAX_CUTOFF_FREQUENCY - MIN_CUTOFF_FREQUENCY) * f * f * f;
}

void MusicPlayer::Awake() {
  InteractiveObject::Awake();
  tuning.Reset(GetComponentInParent<TuningController>());
  behaviour.Reset(GetComponentInParent<CarBehaviour>());
  source = GlobalAudioSystem::InstantiateSource(transform().Position(), &transform());
  if (!source) return;
  source->volume = GetMusicVolume();
  source->loop = false;
  source->playOnAwake = false;
  source->bypassEffects = false;
  source->bypassListenerEffects = true;
  source->bypassReverbZones = true;
  source->outputAudioMixerGroup = nullptr;
  filter = &source->gameObject().AddComponent<engine::AudioLowPassFilter>();
  // Starts fully open and stays so until the first medium tick with a clip playing.
  filter->cutoffFrequency = MAX_CUTOFF_FREQUENCY;
}

void MusicPlayer::OnEnable() {
  InteractiveObject::OnEnable();
  if (source) source->volume = GetMusicVolume();
  GameSettings::onSettingsClosed.Subscribe(this, &MusicPlayer::OnSettingsClosed);
  onMusicVolumeChanged.Subscribe(this, &MusicPlayer::OnMusicVolumeChanged);
}

void MusicPlayer::OnDisable() {
  InteractiveObject::OnDisable();
  StopRadioRoutines();
  GameSettings::onSettingsClosed.Unsubscribe(this, &MusicPlayer::OnSettingsClosed);
  onMusicVolumeChanged.Unsubscribe(this, &MusicPlayer::OnMusicVolumeChanged);
}

void MusicPlayer::OnSettingsClosed() {
  if (source) source->volume = GetMusicVolume();
}

void MusicPlayer::OnMusicVolumeChanged(float volume) {
  if (source) source->volume = volume;
}

void MusicPlayer::Update() {
  if (!source || !source->isPlaying()) return;
  playingTime += engine::Time::deltaTime();
  if (filter && GameTimer::MediumUpdateInterfal())
    filter->cutoffFrequency = CutoffFrequency(StaticCamera::DistanceFromCamera(source->transform().Position()),
                                              source->minDistance, source->maxDistance);
}

bool MusicPlayer::IsPlaying() const { return source && source->isPlaying(); }

void MusicPlayer::Play() {
  if (!source) return WarnMissingOnce("sound source");
  if (engine::AudioClip* clip = source->clip) {
    // What is left of the clip by the source's own position: a clip paused twice ends on time.
    PlayAudioClip(clip, std::max(0.0f, clip->length - source->time()), true);
  } else {
    PlayNextRandomClip();
  }
  GlobalEvents::OnCarMusic(this, true);
}

void MusicPlayer::Pause() {
  if (!source) return WarnMissingOnce("sound source");
  StopRadioRoutines();
  source->Pause();
  GlobalEvents::OnCarMusic(this, false);
}

void MusicPlayer::PlayNext() {
  if (!source) return WarnMissingOnce("sound source");
  PlayNextRandomClip();
}

void MusicPlayer::PlayPrevious() {
  if (!source) return WarnMissingOnce("sound source");
  if (previousClips.empty()) return;
  // The current clip is not pushed back: with history A, B and C playing, B plays, A remains and C
  // is forgotten.
  engine::AudioClip* clip = previousClips.back();
  previousClips.pop_back();
  PlayAudioClip(clip, clip->length);
}

void MusicPlayer::PlayNextRandomClip() {
  std::vector<std::string> exclude;
  // Read before the current clip is pushed, or the back would be the current clip and the one
  // before it could be picked again.
  if (!previousClips.empty()) exclude.push_back(previousClips.back()->Name());
  if (engine::AudioClip* current = source->clip) {
    exclude.push_back(current->Name());
    previousClips.push_back(current);
  }
  // Cancels the timer and any earlier request; the current track itself is not stopped until the
  // new clip arrives.
  StopRadioRoutines();
  MusicStorageProxy* library = MusicStorageProxy::Instance();
  // An empty library stays empty for the scene: asking it again would only cost frames.
  if (!library || library->isEmpty()) {
    source->Stop();
    source->clip = nullptr;
    return WarnMissingOnce("music library tracks");
  }
  request_ = StartRoutine(library->LoadNextRandomClip([this](engine::AudioClip* clip) { OnClipLoaded(clip); },
                                                      std::move(exclude)));
}

void MusicPlayer::OnClipLoaded(engine::AudioClip* clip) {
  // Cleared first because PlayAudioClip stops whatever routine request_ still names, which would
  // be the one running now.
  request_ = {};  // this routine ends with the call
  if (clip) return PlayAudioClip(clip, clip->length);
  // Clearing the clip keeps the retry from pushing it into the history a second time.
  source->Stop();
  source->clip = nullptr;
  nextClip_ = StartRoutine(NextClipAfter(LIBRARY_RETRY_DELAY));
}

void MusicPlayer::PlayAudioClip(engine::AudioClip* clip, float secondsToCompletion, bool resume) {
  StopRadioRoutines();
  // Decided before Stop and the clip assignment below, which would change what it tests.
  const bool resumes = resume && source->IsPaused() && source->clip == clip;
  if (source->isPlaying() || (source->IsPaused() && !resumes)) source->Stop();
  source->clip = clip;
  source->Play();
  playingTime = 0;
  nextClip_ = StartRoutine(NextClipAfter(secondsToCompletion));
}

engine::Routine MusicPlayer::NextClipAfter(float seconds) {
  co_await engine::Wait::Seconds(seconds);
  // PlayNextRandomClip would otherwise stop this very routine before the request is made.
  nextClip_ = {};  // this routine ends with the call
  PlayNextRandomClip();
}

void MusicPlayer::StopRadioRoutines() {
  if (nextClip_) StopRoutine(nextClip_);
  if (request_) StopRoutine(request_);
  nextClip_ = {};
  request_ = {};
}

void MusicPlayer::StartInteraction() {
  if (IsPlaying())
    Pause();
  else
    Play();
  InteractiveObject::StartInteraction();
}
