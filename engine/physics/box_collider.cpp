/*
 * Turns the box's settings into a shape description. A negative or non-finite size is logged and
 * the last accepted one written back to the public field; zero is accepted.
 */
#include "engine/physics/box_collider.h"

#include <cmath>

#include "engine/log/debug.h"
#include "engine/reflect/fields.h"

namespace engine {

ColliderShape BoxCollider::Shape() {
  bool ok = std::isfinite(size.x) && std::isfinite(size.y) && std::isfinite(size.z) && size.x >= 0 && size.y >= 0 &&
            size.z >= 0;
  if (!ok) {
    Debug::LogError("BoxCollider on {0}: size ({1}, {2}, {3}) is invalid, kept ({4}, {5}, {6})", Name(), size.x, size.y,
                    size.z, goodSize_.x, goodSize_.y, goodSize_.z);
    size = goodSize_;
  }
  // Size is valid by now, whether new or restored, so it can serve as the next fallback.
  goodSize_ = size;
  ColliderShape s;
  s.kind = ColliderShape::Kind::Box;
  s.center = center;
  s.size = size;
  return s;
}

void BoxCollider::Describe(Fields& f) {
  Collider::Describe(f);
  f("center", center);
  f("size", size);
}

}  // namespace engine
