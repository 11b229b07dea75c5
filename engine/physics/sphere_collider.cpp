/*
 * Produces a sphere's unscaled geometry, repairing a bad radius first.
 */
#include "engine/physics/sphere_collider.h"

#include <cmath>

#include "engine/log/debug.h"
#include "engine/reflect/fields.h"

namespace engine {

ColliderShape SphereCollider::Shape() {
  if (!(std::isfinite(radius) && radius > 0)) {
    Debug::LogError("SphereCollider on {0}: radius {1} must be above 0, kept {2}", Name(), radius, goodRadius_);
    // Written back to the public field, so one bad edit is logged once: -1 after 0.8 becomes 0.8
    // again.
    radius = goodRadius_;
  }
  goodRadius_ = radius;
  ColliderShape s;
  s.kind = ColliderShape::Kind::Sphere;
  s.center = center;
  s.radius = radius;
  return s;
}

void SphereCollider::Describe(Fields& f) {
  Collider::Describe(f);
  f("center", center);
  f("radius", radius);
}

}  // namespace engine
