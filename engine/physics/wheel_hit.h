#pragma once
// A wheel's contact with the ground in the last fixed step.
#include "engine/math/vector3.h"

namespace engine {

class Collider;

struct WheelHit {
  Collider* collider = nullptr;
  Vector3 point;
  Vector3 normal;
  Vector3 forwardDir;
  Vector3 sidewaysDir;
  /// Suspension force in newtons.
  float force = 0;
  /// Negative while the tyre drives (spins faster than the ground), positive while it brakes.
  float forwardSlip = 0;
  /// Positive when the contact slides towards the wheel's right; about the slip angle in radians.
  float sidewaysSlip = 0;
};

}  // namespace engine
