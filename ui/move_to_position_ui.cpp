/*
 * Moves the rectangle a step per frame and disables the component on arrival, so a new Target
 * needs it enabled again.
 */
#include "ui/move_to_position_ui.h"

#include "engine/runtime/time.h"

engine::Vector2 MoveToPositionUI::Position() const {
  return rectTransform ? rectTransform->anchoredPosition : engine::Vector2::zero;
}

void MoveToPositionUI::ResetXPosition() {
  if (rectTransform) rectTransform->anchoredPosition.x = 0;
}

void MoveToPositionUI::Update() {
  if (!rectTransform) return;
  engine::Vector2& p = rectTransform->anchoredPosition;
  // Compares squares: 1e-10 stands for a distance of 0.00001 units.
  if ((p - Target).sqrMagnitude() < 1e-10f) {
    SetEnabled(false);
    return;
  }
  p = engine::Vector2::MoveTowards(p, Target, speed * engine::Time::deltaTime());
}
