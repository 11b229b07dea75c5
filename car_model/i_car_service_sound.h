#pragma once
// What the sound station previews: the subwoofer and its glow.
#include "engine/math/color.h"

class ICarServiceSound {
 public:
  virtual ~ICarServiceSound() = default;
  virtual void SetSubwoofer(int index) = 0;
  virtual void SetSubwooferColor(const engine::Color& color) = 0;
};
