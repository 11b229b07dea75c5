#pragma once
// Box helpers of the city: the box around a set of renderers (a traffic car's carving obstacle,
// the show-room's car).
#include <span>

#include "engine/math/bounds.h"

namespace engine {
class Renderer;
}

class CityLifeUtility {
 public:
  /// The axis-aligned world box around every renderer; the empty box at the origin for none. A
  /// box still all zero counts as not started, so the next renderer starts it again.
  static engine::Bounds CalculateBounds(std::span<engine::Renderer* const> renderers);
};
