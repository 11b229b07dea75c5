#pragma once
// An ordered set of place transforms (routes, spawn places), as missions and pickups read it.
#include <vector>

#include "engine/object/ref.h"

namespace engine {
class Transform;
}

class ITransformPoints {
 public:
  virtual ~ITransformPoints() = default;
  /// The number of places as the owner counts them.
  virtual int Count() const = 0;
  /// The place transforms in order.
  virtual const std::vector<engine::Ref<engine::Transform>>& Get() = 0;
};
