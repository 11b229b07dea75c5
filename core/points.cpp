/*
 * Flattens the hierarchy below the object, depth first, into a list that points() fills once and
 * UpdatePoints rebuilds.
 */
#include "core/points.h"

#include "engine/object/transform.h"
#include "engine/reflect/fields.h"

namespace {
void CollectBelow(engine::Transform& parent, std::vector<engine::Ref<engine::Transform>>& out) {
  for (int i = 0; i < parent.ChildCount(); ++i) {
    engine::Transform* child = parent.GetChild(i);
    out.emplace_back(child);
    CollectBelow(*child, out);
  }
}
}  // namespace

const std::vector<engine::Ref<engine::Transform>>& Points::points() {
  // A flag rather than an empty list marks the first use, so a container without children is not
  // walked again on each call.
  if (!collected_) UpdatePoints();
  return mPoints;
}

void Points::UpdatePoints() {
  mPoints.clear();
  CollectBelow(transform(), mPoints);
  collected_ = true;
}

int Points::Count() const { return transform().ChildCount(); }

void Points::Describe(engine::Fields& f) {
  engine::Behaviour::Describe(f);
  f("gizmosColor", gizmosColor);
}
