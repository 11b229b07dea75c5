/*
 * Walks the children in order, pins each to the start edge and keeps a running offset for the
 * next.
 */
#include "engine/widgets/layout_group.h"

#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/widgets/rect_transform.h"

namespace engine {

void LayoutGroup::SetLayout() {
  float offset = padding;
  const bool vertical = axis == Axis::Vertical;
  Transform& self = transform();
  for (int i = 0; i < self.ChildCount(); ++i) {
    GameObject& child = self.GetChild(i)->gameObject();
    // Skipped children leave no gap, as the offset does not move.
    if (!child.ActiveSelf()) continue;
    auto* rect = child.GetComponent<RectTransform>();
    if (!rect) continue;
    const Vector2 anchor = vertical ? Vector2(0.5f, 1) : Vector2(0, 0.5f);
    rect->anchorMin = rect->anchorMax = anchor;
    const Vector2 size = rect->sizeDelta;
    // With padding 10, a child 20 high with pivot.y 0.5 lands at y -20; with spacing 5 the next
    // one starts at offset 35.
    if (vertical)
      rect->anchoredPosition = {0, -(offset + size.y * (1 - rect->pivot.y))};
    else
      rect->anchoredPosition = {offset + size.x * rect->pivot.x, 0};
    offset += (vertical ? size.y : size.x) + spacing;
  }
}

}  // namespace engine
