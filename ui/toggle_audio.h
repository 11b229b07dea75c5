#pragma once
// The switch sounds of the toggle beside it: the configuration's toggle clip both ways, or its
// own clips for on and off.
#include "engine/object/behaviour.h"

namespace engine {
class AudioClip;
}

class ToggleAudio final : public engine::Behaviour {
 public:
  bool useDefault = true;
  engine::AudioClip* clipChecked = nullptr;
  engine::AudioClip* clipUnchecked = nullptr;

  void Describe(engine::Fields& f) override;
  void Start() override;

 private:
  void OnValueChanged(bool isOn);
};
