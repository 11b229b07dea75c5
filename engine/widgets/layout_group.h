#pragma once
// Arranges the active children of an element in one row or one column, in hierarchy order,
// while the component is enabled: each child is anchored to the group's start edge and moved
// after the one before it by its own size plus the spacing. A disabled group leaves its
// children where they are (a panel switches it off once its content has settled).
#include "engine/object/behaviour.h"
#include "engine/reflect/fields.h"

namespace engine {

class LayoutGroup final : public Behaviour {
 public:
  enum class Axis { Horizontal = 0, Vertical = 1 };

  /// Horizontal: left to right from the left edge; vertical: top to bottom from the top edge.
  Axis axis = Axis::Vertical;
  /// Gap between two children, canvas units.
  float spacing = 0;
  /// Gap before the first child.
  float padding = 0;

  void Describe(Fields& f) override {
    f("axis", axis);
    f("spacing", spacing);
    f("padding", padding);
  }

  /// Places the children now.
  void SetLayout();
  /// Places the children now at a panel's request (LayoutRebuilder), counted.
  void RebuildNow() {
    SetLayout();
    ++immediateRebuilds_;
  }
  /// How often a panel asked for an immediate layout.
  int ImmediateRebuildCount() const { return immediateRebuilds_; }
  void OnEnable() override { SetLayout(); }
  /// Children come and go while the group is on; it follows them each frame.
  void LateUpdate() override { SetLayout(); }

 private:
  int immediateRebuilds_ = 0;
};

}  // namespace engine
