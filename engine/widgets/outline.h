#pragma once
// An outline drawn around a text or image on the same object: a copy of its shape in
// effectColor, offset by effectDistance. It draws only while the component is enabled, which is
// how panels switch it with their state.
#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/object/behaviour.h"
#include "engine/reflect/fields.h"

namespace engine {

class Outline final : public Behaviour {
 public:
  Color effectColor{0, 0, 0, 0.5f};
  Vector2 effectDistance{1, -1};
  /// Multiply the outline's alpha by the graphic's.
  bool useGraphicAlpha = true;

  void Describe(Fields& f) override {
    f("effectColor", effectColor);
    f("effectDistance", effectDistance);
    f("useGraphicAlpha", useGraphicAlpha);
  }

  /// Whether the outline is drawn: enabled and its object active.
  bool IsDrawn() const { return IsActiveAndEnabled(); }
};

}  // namespace engine
