#pragma once
// The size of an object from what it draws: the union of its renderers' world boxes.
#include "engine/math/bounds.h"

namespace engine {
class Transform;
}

class Vexa_GetBounds {
 public:
  /// The union of the world bounds of every renderer in the object and its children, trails
  /// excepted; an empty box at the origin when there is none.
  static engine::Bounds GetBounds(const engine::Transform& obj);
  static engine::Vector3 GetBoundsCenter(const engine::Transform& obj);
  /// The largest half-extent of GetBounds.
  static float MaxBoundsExtern(const engine::Transform& obj);
};
