/*
 * Keeps playback as plain state: a main position with an optional delay, plus a list of one-shots
 * that each count their own time. Enabling a source adds it to the world's AudioSystem, whose
 * LateFrame calls Advance; disabling stops it and takes it out. Play, Pause and Stop only set
 * flags and positions, and Advance carries them forward. One pause flag holds the main clip, its
 * delay and the one-shots together.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer_group.h"
#include "engine/audio/audio_system.h"
#include "engine/log/debug.h"
#include "engine/reflect/fields.h"
#include "engine/runtime/world.h"

namespace engine {

void AudioSource::Describe(Fields& f) {
  f("clip", clip);
  f("outputAudioMixerGroup", outputAudioMixerGroup);
  f("volume", volume);
  f("pitch", pitch);
  f("loop", loop);
  f("playOnAwake", playOnAwake);
  f("mute", mute);
  f("spatialBlend", spatialBlend);
  f("minDistance", minDistance);
  f("maxDistance", maxDistance);
  f("dopplerLevel", dopplerLevel);
  f("bypassEffects", bypassEffects);
  f("bypassListenerEffects", bypassListenerEffects);
  f("bypassReverbZones", bypassReverbZones);
  f("ignoreListenerVolume", ignoreListenerVolume);
  f("ignoreListenerPause", ignoreListenerPause);
  f("priority", priority);
}

bool AudioSource::CanPlay(const AudioClip* what) {
  if (!what) {
    // Once per source: a scene that lost a clip would otherwise log on every play.
    if (!missingClipLogged_) Debug::LogWarning("AudioSource on {0}: no clip to play", Name());
    missingClipLogged_ = true;
    return false;
  }
  if (!IsActiveAndEnabled()) {
    Debug::LogWarning("Can not play a disabled audio source ({0})", Name());
    return false;
  }
  return true;
}

void AudioSource::Play() {
  if (!CanPlay(clip)) return;
  // Stop clears both flags, so a stopped source fails this test and starts afresh.
  if (paused_ && playing_ && clip == playingClip_) {
    paused_ = false;  // a paused clip goes on where it stopped
    return;
  }
  playingClip_ = clip;
  playing_ = true;
  paused_ = false;
  // Backward play begins at the end: at pitch -1 a 2 s clip runs from 2 down and ends once below
  // 0.
  time_ = pitch < 0 ? clip->length : 0;
  delay_ = 0;
}

void AudioSource::PlayDelayed(float delay) {
  Play();
  // Set after Play, because a fresh start zeroes delay_.
  if (playing_) delay_ = std::max(0.0f, delay);
}

void AudioSource::Stop() {
  playing_ = false;
  paused_ = false;
  time_ = 0;
  delay_ = 0;
  oneShots_.clear();
}

void AudioSource::Pause() { paused_ = true; }

void AudioSource::UnPause() { paused_ = false; }

void AudioSource::PlayOneShot(AudioClip* oneShotClip, float volumeScale) {
  if (!CanPlay(oneShotClip)) return;
  oneShots_.push_back({oneShotClip, volumeScale, 0});
}

bool AudioSource::isPlaying() const { return !paused_ && (playing_ || !oneShots_.empty()); }

void AudioSource::SetTime(float seconds) {
  float length = clip ? clip->length : 0;
  time_ = std::clamp(seconds, 0.0f, length);
}

float AudioSource::EffectiveVolume() const {
  if (mute) return 0;
  float v = std::clamp(volume, 0.0f, 1.0f);
  if (!ignoreListenerVolume) v *= gameObject().world().GetSystem<AudioSystem>().ListenerVolume();
  return v;
}

void AudioSource::Advance(float gameDelta, float unscaledDelta, bool listenerPaused) {
  if (paused_ || (listenerPaused && !ignoreListenerPause)) return;
  float dt = ignoreListenerPause ? unscaledDelta : gameDelta;
  if (dt <= 0) return;

  if (playing_) {
    float run = dt;
    // The delay takes its share of the step unscaled by pitch: 0.01 s left of a 0.016 s step
    // leaves 0.006 s to play.
    if (delay_ > 0) {
      float used = std::min(delay_, run);
      delay_ -= used;
      run -= used;
    }
    if (run > 0) {
      float length = clip ? clip->length : 0;
      time_ += run * pitch;
      if (length <= 0) {
        playing_ = false;
        time_ = 0;
      } else if (loop) {
        // fmod keeps the sign, so backward play needs the extra length: -0.3 in a 2 s clip becomes
        // 1.7.
        time_ = std::fmod(time_, length);
        if (time_ < 0) time_ += length;
      } else if (time_ >= length || time_ < 0) {
        playing_ = false;
        time_ = 0;
      }
    }
  }

  // The absolute pitch lets one-shots reach their end under a negative pitch too; they don't wait
  // for delay_.
  float step = dt * std::fabs(pitch);
  for (auto& shot : oneShots_) shot.time += step;
  std::erase_if(oneShots_, [](const OneShot& s) { return !s.clip || s.time >= s.clip->length; });
}

void AudioSource::OnEnable() {
  gameObject().world().GetSystem<AudioSystem>().Add(*this);
  // Testing clip here keeps a source without one from logging a warning on enable.
  if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
  Stop();
  gameObject().world().GetSystem<AudioSystem>().Remove(*this);
}

void AudioSource::OnDestroy() {
  // Remove ignores a source it no longer holds, so coming here after OnDisable does no harm.
  if (auto* sys = gameObject().world().FindSystem<AudioSystem>()) sys->Remove(*this);
}

}  // namespace engine
