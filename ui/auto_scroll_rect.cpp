/*
 * Each frame reads the scroll position, picks a direction from it and writes it back one step of
 * speed times frame time further on.
 */
#include "ui/auto_scroll_rect.h"

#include "engine/runtime/time.h"

void AutoScrollRect::Update() {
  if (!mScrollRect) mScrollRect = GetComponent<engine::ScrollRect>();
  if (!mScrollRect) return;
  engine::Vector2 p = mScrollRect->NormalizedPosition();
  if (mode == ScrollMode::HORIZONTAL)
    bias = p.x;
  else if (mode == ScrollMode::VERTICAL)
    bias = p.y;
  // At exactly 0 or 1 the direction stays; 1.01 turns it back.
  if (bias < 0)
    forward = true;
  else if (bias > 1)
    forward = false;
  float step = engine::Time::deltaTime() * speed;
  bias += forward ? step : -step;
  if (mode == ScrollMode::HORIZONTAL)
    mScrollRect->SetHorizontalNormalizedPosition(bias);
  else if (mode == ScrollMode::VERTICAL)
    mScrollRect->SetVerticalNormalizedPosition(bias);
}
