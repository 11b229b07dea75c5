#pragma once
// The layout rectangle of an interface element, beside its Transform: anchors, pivot, anchored
// position and size delta, in canvas units. Nothing is laid out headless; screens read and write
// these values.
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/object/component.h"
#include "engine/reflect/fields.h"

namespace engine {

class RectTransform final : public Component {
 public:
  Vector2 anchoredPosition;
  Vector2 sizeDelta{100, 100};
  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};

  /// The element's own rectangle around its pivot (size taken as the size delta).
  Rect rect() const { return Rect(-pivot.x * sizeDelta.x, -pivot.y * sizeDelta.y, sizeDelta.x, sizeDelta.y); }

  void Describe(Fields& f) override {
    f("anchoredPosition", anchoredPosition);
    f("sizeDelta", sizeDelta);
    f("anchorMin", anchorMin);
    f("anchorMax", anchorMax);
    f("pivot", pivot);
  }
};

}  // namespace engine
