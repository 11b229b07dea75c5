#pragma once
// A container of ordered place transforms: every transform below its object, at any depth, a
// parent before its children and children in sibling order. Missions, races and pickups use it
// for routes and spawn places. The list is made on first use and kept: a later change of the
// hierarchy shows only after UpdatePoints.
#include <vector>

#include "core/i_transform_points.h"
#include "engine/math/color.h"
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"

namespace engine {
class Transform;
}

class Points : public engine::Behaviour, public ITransformPoints {
 public:
  /// Colour of the editor drawing.
  engine::Color gizmosColor{0, 0, 0.5f, 0.5f};

  /// The place transforms, collected on first use.
  const std::vector<engine::Ref<engine::Transform>>& points();
  /// The same list as points.
  const std::vector<engine::Ref<engine::Transform>>& Get() override { return points(); }
  /// Collects the list again from the hierarchy as it is now.
  void UpdatePoints();
  /// The number of direct children (not of points when they are nested).
  int Count() const override;

  void Describe(engine::Fields& f) override;

 private:
  std::vector<engine::Ref<engine::Transform>> mPoints;
  bool collected_ = false;
};
