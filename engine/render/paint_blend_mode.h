#pragma once
// How a paint stroke mixes into a painted texture. Alpha blending is the one mode the game uses:
// each channel moves toward the stroke's colour by the stroke's alpha times its channel weight.
#include "engine/math/vector4.h"

namespace engine {

struct PaintBlendMode {
  enum class Kind { AlphaBlend = 0 };
  Kind kind = Kind::AlphaBlend;
  /// Weights of r, g, b and a.
  Vector4 channels{1, 1, 1, 1};

  static PaintBlendMode AlphaBlend(const Vector4& channels = Vector4(1, 1, 1, 1)) {
    return PaintBlendMode{Kind::AlphaBlend, channels};
  }
};

}  // namespace engine
