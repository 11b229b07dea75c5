#pragma once
// The car's radio: an interactive object in the cabin that the player switches on and off and
// skips forward and back. It plays random tracks of the scene's music library one after another,
// its sound comes from the car and is muffled with the camera's distance. Its start and pause
// are told to everyone through the global car-music event.
#include <vector>

#include "driving/car_accessories.h"
#include "driving/interactive_object.h"
#include "engine/object/ref.h"
#include "engine/runtime/routine.h"
#include "engine/runtime/world_event.h"

namespace engine {
class AudioClip;
class AudioLowPassFilter;
class AudioSource;
}  // namespace engine

class CarBehaviour;
class TuningController;

class MusicPlayer final : public InteractiveObject, public ICarMusicPlayer {
 public:
  /// Cutoff of the radio's filter with the camera at the source's maximum distance and beyond.
  static constexpr float MIN_CUTOFF_FREQUENCY = 10;
  /// Cutoff with the camera at the source's minimum distance and inside it.
  static constexpr float MAX_CUTOFF_FREQUENCY = 22000;
  /// Seconds before a library that gave no clip is asked again.
  static constexpr float LIBRARY_RETRY_DELAY = 1;

  /// The radio's own sound source, lent by the global audio system at creation, under the radio.
  engine::Ref<engine::AudioSource> source;
  /// The low-pass filter on that source.
  engine::Ref<engine::AudioLowPassFilter> filter;
  /// Seconds the current clip has played since it was (re)started.
  float playingTime = 0;
  /// The clips played before, most recent at the back (the top).
  std::vector<engine::AudioClip*> previousClips;
  /// The car's tuning component and car object above the radio (either may be none).
  engine::Ref<TuningController> tuning;
  engine::Ref<CarBehaviour> behaviour;

  /// The new music volume, when the player moves the music slider.
  static inline engine::WorldEvent<float> onMusicVolumeChanged;
  /// Raises onMusicVolumeChanged with the stored music volume.
  static void RefreshMusicVolume();
  /// The stored music volume.
  static float GetMusicVolume();
  /// The filter's cutoff for the camera at `distance` from a source: 10 + (22000 − 10) × f³ with
  /// f = (max − d) / (max − min) clamped to 0..1; equal distances jump from 22000 to 10 Hz.
  static float CutoffFrequency(float distance, float minDistance, float maxDistance);

  void Awake() override;
  /// Takes the stored music volume again and follows its changes.
  void OnEnable() override;
  /// Stops the radio's routines (no next clip starts) and its following of the volume; the
  /// source keeps sounding.
  void OnDisable() override;
  void Update() override;

  bool IsPlaying() const override;
  engine::AudioSource* Source() const { return source.Get(); }
  TuningController* Tuning() const { return tuning.Get(); }
  CarBehaviour* Behaviour() const { return behaviour.Get(); }

  /// Resumes the clip on the source where it stopped (the next clip follows when it ends), or
  /// starts a random library clip; tells everyone.
  void Play();
  /// Pauses the clip where it is and stops the next-clip timer; tells everyone.
  void Pause();
  /// A random library clip other than the current and the previous one.
  void PlayNext() override;
  /// The clip played before the current one, from its start; nothing when there is none.
  void PlayPrevious() override;

  /// Using the radio switches it on or off, then runs the usual interaction.
  void StartInteraction() override;

 private:
  void PlayNextRandomClip();
  /// Plays the clip (resuming it when `resume` and it is the paused one) and starts the next one
  /// after the given seconds of game time.
  void PlayAudioClip(engine::AudioClip* clip, float secondsToCompletion, bool resume = false);
  void StopRadioRoutines();
  engine::Routine NextClipAfter(float seconds);
  void OnClipLoaded(engine::AudioClip* clip);
  void OnSettingsClosed();
  void OnMusicVolumeChanged(float volume);

  engine::RoutineHandle nextClip_;
  engine::RoutineHandle request_;
};
