#pragma once
// Plays an opening or a closing clip at each interaction of the interactive transform or car
// part on the same object, by the state the interaction moves to.
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"

namespace engine {
class AudioClip;
}

class InteractiveObject;

class InteractiveSound : public engine::Behaviour {
 public:
  engine::AudioClip* open = nullptr;
  engine::AudioClip* close = nullptr;
  float volume = 1;
  /// The interactive object on the same object, found when enabled.
  engine::Ref<InteractiveObject> interactive;

  void OnEnable() override;
  void OnDisable() override;
  void Describe(engine::Fields& f) override;

 private:
  void OnInteract();

  engine::Ref<InteractiveObject> listened_;
  bool warnedMissing_ = false;
};
