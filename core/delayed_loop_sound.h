#pragma once
// A sound that repeats with a pause (a bell): every tenth frame, when its source is silent, it
// starts it again after `delay`. A source waiting out its delay counts as playing.
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"

namespace engine {
class AudioSource;
}

class DelayedLoopSound final : public engine::Behaviour {
 public:
  engine::Ref<engine::AudioSource> source;
  /// Seconds of silence before the source starts again.
  float delay = 0;

  void Describe(engine::Fields& f) override;
  void Update() override;
  /// Stops the source and starts it after the given delay.
  void ResetDelayed(float newDelay);
};
