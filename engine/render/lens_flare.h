#pragma once
// A lens flare on a light: brightness and colour the game fades; switched by its enabled flag.
#include "engine/math/color.h"
#include "engine/object/behaviour.h"

namespace engine {

class LensFlare final : public Behaviour {
 public:
  void Describe(Fields& f) override;

  float brightness = 1.0f;
  Color color = Color::white;
  float fadeSpeed = 3.0f;
};

}  // namespace engine
