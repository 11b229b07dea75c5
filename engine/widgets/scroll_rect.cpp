#include "engine/widgets/scroll_rect.h"

#include "engine/math/mathf.h"

namespace engine {

void ScrollRect::SetNormalizedPosition(Vector2 p) {
  // The view may swing a little past its ends (elastic); callers keep it in range.
  if (!horizontal) p.x = position_.x;
  if (!vertical) p.y = position_.y;
  if (p == position_) return;
  position_ = p;
  onValueChanged.Raise(p);
}

void ScrollRect::OnDrag(PointerEventData& data) {
  if (!content) return;
  Vector2 size = content->sizeDelta;
  Vector2 p = position_;
  if (size.x > 0) p.x = Mathf::Clamp01(p.x - data.delta.x / size.x);
  if (size.y > 0) p.y = Mathf::Clamp01(p.y - data.delta.y / size.y);
  SetNormalizedPosition(p);
}

void ScrollRect::Update() {}

}  // namespace engine
