#pragma once
// The car's radio: an interactive object in the cabin that the player switches on and off and
// skips forward and back through the clips set on it. Its start and pause are told to everyone
// through the global car-music event.
#include <vector>

#include "driving/car_accessories.h"
#include "driving/interactive_object.h"
#include "engine/object/ref.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

class MusicPlayer final : public InteractiveObject, public ICarMusicPlayer {
 public:
  /// The clips the radio plays, in order; skipping wraps around at either end.
  std::vector<engine::AudioClip*> clips;
  /// The radio's own sound source, lent by the global audio system at creation, under the radio.
  engine::Ref<engine::AudioSource> source;

  void Describe(engine::Fields& f) override;
  void Awake() override;
  /// Takes the stored music volume again.
  void OnEnable() override;

  bool IsPlaying() const override;
  engine::AudioSource* Source() const { return source.Get(); }

  /// Resumes the paused clip where it stopped, or starts the first clip; tells everyone.
  void Play();
  /// Pauses the clip where it is; tells everyone.
  void Pause();
  /// Plays the next (previous) clip from its start, wrapping at the ends; tells everyone.
  void PlayNext() override;
  void PlayPrevious() override;

  /// Using the radio switches it on or off, then runs the usual interaction.
  void StartInteraction() override;

 private:
  void PlayClip(int index);
  /// The index of the clip on the source, -1 before the first.
  int current_ = -1;
};
