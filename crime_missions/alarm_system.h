#pragma once
// A store's or a car's alarm: while on it sounds a looping siren and makes its lights blink,
// flipping between lit and dark every maxTime seconds of physics time.
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

class AlarmSystem : public engine::Behaviour {
 public:
  engine::AudioClip* alarmClip = nullptr;
  float volume = 1;
  /// Metres the siren carries.
  float maxDistance = 100;
  /// Seconds of one lit or dark half of a blink.
  float maxTime = 0.2f;
  /// The alarm sounds and blinks.
  bool IsOn = false;

  // Run-time state.
  /// The pooled siren below the alarm (it goes with the alarm), enabled exactly while the alarm is on.
  engine::Ref<engine::AudioSource> audioSource;
  float timer = 0;
  /// The lights' current half of the blink.
  bool emit = false;

  /// 1 while lit, else 0.
  float EmissionValue() const { return emit ? 1.0f : 0.0f; }

  void Describe(engine::Fields& f) override;
  void Awake() override;
  void FixedUpdate() override;
};
