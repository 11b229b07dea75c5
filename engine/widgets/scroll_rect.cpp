#include "engine/widgets/scroll_rect.h"

#include <cmath>

#include "engine/math/mathf.h"
#include "engine/runtime/time.h"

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

void ScrollRect::Update() {
  if (dragging_ || velocity_ == Vector2{} || !content) return;
  const float dt = Time::unscaledDeltaTime();
  if (!(dt > 0)) return;
  // The span the content can travel: its size beyond the viewport's.
  const Vector2 view = viewport ? Vector2(viewport->rect().width, viewport->rect().height) : Vector2{};
  const float spanX = content->sizeDelta.x - view.x, spanY = content->sizeDelta.y - view.y;
  Vector2 p = position_;
  // Content moving up shows what lies further down: the position falls.
  if (horizontal && spanX > 0) p.x = Mathf::Clamp01(p.x - velocity_.x * dt / spanX);
  if (vertical && spanY > 0) p.y = Mathf::Clamp01(p.y - velocity_.y * dt / spanY);
  if (p.x <= 0 || p.x >= 1 || !horizontal || spanX <= 0) velocity_.x = 0;
  if (p.y <= 0 || p.y >= 1 || !vertical || spanY <= 0) velocity_.y = 0;
  velocity_ = velocity_ * std::pow(decelerationRate, dt);
  if (velocity_.magnitude() < 1) velocity_ = {};
  SetNormalizedPosition(p);
}

}  // namespace engine
