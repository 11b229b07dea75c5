#pragma once
// A ship's horn: plays its clip once on the ship's own source.
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

class ShipHorn final : public engine::Behaviour {
 public:
  engine::AudioClip* clip = nullptr;
  /// Found on the object at creation.
  engine::Ref<engine::AudioSource> source;

  void Play();

  void Describe(engine::Fields& f) override;
  void Awake() override;
};
