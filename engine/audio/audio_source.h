#pragma once
// A sound emitter on an object. Nothing is heard in a headless run; what a source plays, how
// loud and where in its clip it is, is kept as state that advances with the frames (game time
// times pitch; sources that ignore the listener's pause run on unscaled time, like the
// interface sounds that must keep playing while the game is paused).
#include <vector>

#include "engine/object/behaviour.h"

namespace engine {

class AudioClip;
class AudioMixerGroup;

class AudioSource final : public Behaviour {
 public:
  // Settings (scene fields).
  AudioClip* clip = nullptr;
  AudioMixerGroup* outputAudioMixerGroup = nullptr;
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  bool playOnAwake = true;
  bool mute = false;
  /// 0: flat (2D), 1: fully positional (3D).
  float spatialBlend = 0;
  float minDistance = 1;
  float maxDistance = 500;
  float dopplerLevel = 1;
  bool bypassEffects = false;
  bool bypassListenerEffects = false;
  bool bypassReverbZones = false;
  /// Not scaled by AudioListener volume / not paused by AudioListener pause.
  bool ignoreListenerVolume = false;
  bool ignoreListenerPause = false;
  /// 0 most important, 256 least.
  int priority = 128;

  /// One overlapping play of a clip started by PlayOneShot.
  struct OneShot {
    AudioClip* clip = nullptr;
    float volumeScale = 1;
    float time = 0;
  };

  void Describe(Fields& f) override;

  /// Plays `clip` from its start (restarting it when already playing); a paused source that
  /// still holds the clip it paused resumes where it stopped instead. Without a clip, or on a
  /// disabled source, nothing plays and one line is logged.
  void Play();
  /// Plays after `delay` seconds of the source's clock.
  void PlayDelayed(float delay);
  void Stop();
  void Pause();
  void UnPause();
  /// Plays a clip once on top of whatever the source plays; volumeScale multiplies volume.
  void PlayOneShot(AudioClip* oneShotClip, float volumeScale = 1);

  /// Playing (or waiting for its delay) and not paused, or a one-shot still sounds.
  bool isPlaying() const;
  bool IsPaused() const { return paused_; }
  /// Position in the clip, in seconds.
  float time() const { return time_; }
  void SetTime(float seconds);
  const std::vector<OneShot>& OneShots() const { return oneShots_; }
  /// The source's volume as it reaches the mixer: 0 when muted, else volume times the
  /// listener's volume (unless ignored).
  float EffectiveVolume() const;

  /// Moves playback on; called by the audio system once per frame.
  void Advance(float gameDelta, float unscaledDelta, bool listenerPaused);

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  bool CanPlay(const AudioClip* what);
  bool playing_ = false;
  bool paused_ = false;
  float time_ = 0;
  float delay_ = 0;
  /// The clip Play started (a pause resumes only that one).
  const AudioClip* playingClip_ = nullptr;
  bool missingClipLogged_ = false;
  std::vector<OneShot> oneShots_;
};

}  // namespace engine
