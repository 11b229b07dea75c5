#pragma once
// Receives the touches of a paint brush (from touch input, or handed on by another receiver):
// where the stroke lands and how, and whether it is only a preview.
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace engine {

class PaintHitReceiver {
 public:
  virtual ~PaintHitReceiver() = default;
  virtual void HandleHitPoint(bool preview, int priority, float pressure, int seed, const Vector3& position,
                              const Quaternion& rotation) = 0;
};

}  // namespace engine
