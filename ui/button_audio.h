#pragma once
// The click sound of the button beside it: the configuration's button clip, or its own.
#include "engine/object/behaviour.h"

namespace engine {
class AudioClip;
}

class ButtonAudio final : public engine::Behaviour {
 public:
  bool useDefault = true;
  engine::AudioClip* clip = nullptr;

  void Describe(engine::Fields& f) override;
  void Start() override;

 private:
  void OnClick();
};
