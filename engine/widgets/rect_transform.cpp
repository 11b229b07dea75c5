/*
 * Works out an element's rectangle and its matrix to world space by recursing up the parents that
 * carry a RectTransform, ending at an element whose direct parent has none. Nothing is cached: a
 * query walks the chain again and sees the current anchors, transforms, screen size and scale
 * factor. SetPosition runs the same anchor arithmetic backwards.
 */
#include "engine/widgets/rect_transform.h"

#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/render/screen.h"
#include "engine/widgets/canvas.h"

namespace engine {
namespace {

// Where an element's children are laid out: its rectangle and its space.
struct Frame {
  Rect rect;
  Matrix4x4 toWorld = Matrix4x4::identity;
};

// Looks at the direct parent only: a plain object in between cuts the chain, and the element below
// it counts as a root.
const RectTransform* ParentRectOf(const RectTransform& rt) {
  Transform* parent = rt.transform().Parent();
  return parent ? parent->gameObject().GetComponent<RectTransform>() : nullptr;
}

bool IsOverlayRoot(const RectTransform& rt) {
  if (ParentRectOf(rt)) return false;
  const Canvas* canvas = rt.gameObject().GetComponent<Canvas>();
  return canvas && canvas->renderMode == RenderMode::ScreenSpaceOverlay;
}

// Needs a Canvas on the root, which IsOverlayRoot has checked. A zero or negative factor counts as
// 1, because FrameOf divides by the result.
float ScaleOf(const RectTransform& root) {
  float s = root.gameObject().GetComponent<Canvas>()->scaleFactor;
  return s > 0 ? s : 1;
}

Rect RectFor(const RectTransform& rt, const Rect* parentRect) {
  Vector2 size = rt.sizeDelta;
  if (parentRect) size += parentRect->size() * (rt.anchorMax - rt.anchorMin);
  // The pivot is the origin, so a width of 200 with pivot 0.5 runs from -100 to 100.
  return Rect(-rt.pivot.x * size.x, -rt.pivot.y * size.y, size.x, size.y);
}

// The pivot's place in the parent's rectangle before the anchored position moves it.
Vector2 AnchorPoint(const RectTransform& rt, const Rect& parentRect) {
  Vector2 lo = parentRect.min() + parentRect.size() * rt.anchorMin;
  Vector2 span = parentRect.size() * (rt.anchorMax - rt.anchorMin);
  return lo + span * rt.pivot;
}

Frame FrameOf(const RectTransform& rt) {
  Frame f;
  if (IsOverlayRoot(rt)) {
    float s = ScaleOf(rt);
    Vector2 screen(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    Vector2 size = screen / s;
    f.rect = Rect(-rt.pivot.x * size.x, -rt.pivot.y * size.y, size.x, size.y);
    Vector2 at = screen * rt.pivot;
    f.toWorld = Matrix4x4::Translate(Vector3(at.x, at.y, 0)) * Matrix4x4::Scale(Vector3(s, s, 1));
    return f;
  }
  const RectTransform* parent = ParentRectOf(rt);
  if (!parent) {
    f.rect = RectFor(rt, nullptr);
    f.toWorld = rt.transform().LocalToWorldMatrix();
    return f;
  }
  Frame p = FrameOf(*parent);
  f.rect = RectFor(rt, &p.rect);
  Vector2 at = AnchorPoint(rt, p.rect) + rt.anchoredPosition;
  const Transform& t = rt.transform();
  // The anchored place stands in for the Transform's local x and y; only its local z is used.
  f.toWorld = p.toWorld * Matrix4x4::TRS(Vector3(at.x, at.y, t.LocalPosition().z), t.LocalRotation(), t.LocalScale());
  return f;
}

}  // namespace

Rect RectTransform::rect() const { return FrameOf(*this).rect; }

Matrix4x4 RectTransform::localToWorldMatrix() const { return FrameOf(*this).toWorld; }

Vector3 RectTransform::position() const { return localToWorldMatrix().GetPosition(); }

Vector3 RectTransform::forward() const { return localToWorldMatrix().MultiplyVector(Vector3::forward).normalized(); }

void RectTransform::SetPosition(const Vector3& world) {
  if (IsOverlayRoot(*this)) return;
  const RectTransform* parent = ParentRectOf(*this);
  if (!parent) {
    transform().SetPosition(world);
    return;
  }
  Frame p = FrameOf(*parent);
  Vector3 local = p.toWorld.inverse().MultiplyPoint3x4(world);
  // Taking the anchor point off undoes the sum in FrameOf. The local z is dropped, so the element
  // keeps its own depth.
  anchoredPosition = Vector2(local.x, local.y) - AnchorPoint(*this, p.rect);
}

}  // namespace engine
