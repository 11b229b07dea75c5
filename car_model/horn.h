#pragma once
// The car's horn sound: held by the play-scene driver while the horn control is down, honked once
// by the cabin's horn button, sounded by police posts and relayed to other players.
#include "driving/car_accessories.h"
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"

namespace engine {
class AudioSource;
}  // namespace engine

class Horn final : public engine::Behaviour, public ICarHorn {
 public:
  /// The sound source on the same object, found at creation; callers may replace it.
  engine::Ref<engine::AudioSource> source;

  void Awake() override;

  /// Starts the horn's clip (from its start) while the control is held.
  void Play();
  void Stop();
  /// One short honk over whatever the source plays.
  void PlayOnShot() override;

 private:
  /// The source, or null after one warning naming the object.
  engine::AudioSource* Source();
  bool warned_ = false;
};
