#pragma once
// Colour ramp over [0,1] from separate colour and alpha keys.
// Evaluate clamps time to [0,1]. Before the first key and after the last the end key holds.
// Blend mixes linearly between the keys around time; Fixed takes the first key at or after time
// (each key colours the stretch up to it). No colour keys gives white, no alpha keys opaque.
#include <vector>

#include "engine/math/color.h"

namespace engine {

struct GradientColorKey {
  Color color;
  float time = 0.0f;

  constexpr GradientColorKey() = default;
  constexpr GradientColorKey(const Color& color_, float time_) : color(color_), time(time_) {}
};

struct GradientAlphaKey {
  float alpha = 1.0f;
  float time = 0.0f;

  constexpr GradientAlphaKey() = default;
  constexpr GradientAlphaKey(float alpha_, float time_) : alpha(alpha_), time(time_) {}
};

enum class GradientMode { Blend, Fixed };

class Gradient {
 public:
  /// Any order; Evaluate does not depend on it. SetKeys sorts them by time.
  std::vector<GradientColorKey> colorKeys;
  std::vector<GradientAlphaKey> alphaKeys;
  GradientMode mode = GradientMode::Blend;

  Color Evaluate(float time) const;
  void SetKeys(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas);
};

}  // namespace engine
