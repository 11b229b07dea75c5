#pragma once
// The layout rectangle of an interface element, beside its Transform: anchors, pivot, anchored
// position and size delta, in canvas units. Nothing is laid out per frame; the element's place is
// worked out when asked, from the chain of rectangles above it:
// - the root of a screen-space overlay canvas covers the screen: its rectangle is the screen size
//   over the canvas's scale factor, and its "world" space is screen pixels (z = 0), one canvas
//   unit being scaleFactor pixels;
// - any other element with a rectangle above it sits at its anchors in the parent's rectangle,
//   moved by the anchored position, turned and scaled by its Transform's local rotation and scale;
// - an element with no rectangle above it (a world-space canvas) sits where its Transform is.
#include "engine/math/matrix4x4.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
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

  /// The element's own rectangle around its pivot: the anchors' span of the parent's rectangle
  /// plus the size delta.
  Rect rect() const;
  /// Element space (origin at the pivot) to world space (screen pixels under an overlay canvas).
  Matrix4x4 localToWorldMatrix() const;
  /// The pivot in world space, and moving it there (changes the anchored position, or the
  /// Transform's position for a root element; the root of an overlay canvas stays).
  Vector3 position() const;
  void SetPosition(const Vector3& world);
  Vector3 TransformPoint(const Vector3& local) const { return localToWorldMatrix().MultiplyPoint3x4(local); }
  Vector3 InverseTransformPoint(const Vector3& world) const {
    return localToWorldMatrix().inverse().MultiplyPoint3x4(world);
  }
  /// The direction the element faces (its plane's normal, pointing away from the viewer).
  Vector3 forward() const;

  void Describe(Fields& f) override {
    f("anchoredPosition", anchoredPosition);
    f("sizeDelta", sizeDelta);
    f("anchorMin", anchorMin);
    f("anchorMax", anchorMax);
    f("pivot", pivot);
  }
};

}  // namespace engine
