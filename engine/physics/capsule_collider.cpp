/*
 * Turns the capsule's settings into a shape description, first replacing bad values in the public
 * fields and logging each one. Radius and height fall back to their last accepted values,
 * separately, so a bad radius does not discard a new height.
 */
#include "engine/physics/capsule_collider.h"

#include <cmath>

#include "engine/log/debug.h"
#include "engine/reflect/fields.h"

namespace engine {

ColliderShape CapsuleCollider::Shape() {
  if (!(std::isfinite(radius) && radius > 0)) {
    Debug::LogError("CapsuleCollider on {0}: radius {1} must be above 0, kept {2}", Name(), radius, goodRadius_);
    radius = goodRadius_;
  }
  // Zero is allowed here, unlike for the radius.
  if (!(std::isfinite(height) && height >= 0)) {
    Debug::LogError("CapsuleCollider on {0}: height {1} is invalid, kept {2}", Name(), height, goodHeight_);
    height = goodHeight_;
  }
  // No earlier direction is remembered, so a bad one becomes the y axis.
  if (direction < 0 || direction > 2) {
    Debug::LogError("CapsuleCollider on {0}: direction {1} must be 0, 1 or 2, using 1", Name(), direction);
    direction = 1;
  }
  goodRadius_ = radius;
  goodHeight_ = height;
  ColliderShape s;
  s.kind = ColliderShape::Kind::Capsule;
  s.center = center;
  s.radius = radius;
  s.height = height;
  s.direction = direction;
  return s;
}

void CapsuleCollider::Describe(Fields& f) {
  Collider::Describe(f);
  f("center", center);
  f("radius", radius);
  f("height", height);
  f("direction", direction);
}

}  // namespace engine
