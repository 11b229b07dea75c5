#include "ownership/paint_touch_screen.h"

void PaintTouchScreen::OnBeginDrag(engine::PointerEventData&) {
  if (drags == Drags::Free) drags = Drags::TouchScreen;
}

void PaintTouchScreen::OnDrag(engine::PointerEventData& data) {
  if (drags == Drags::TouchScreen) dragAction.Raise(data);
}

void PaintTouchScreen::OnEndDrag(engine::PointerEventData&) {
  if (drags == Drags::TouchScreen) StartRoutine(EndDrag());
}

void PaintTouchScreen::OnPointerClick(engine::PointerEventData&) {
  if (drags == Drags::Free) clickAction.Raise();
}

engine::Routine PaintTouchScreen::EndDrag() {
  dragEndAction.Raise();
  // Freed only after this frame, so nothing else starts a drag from the same pointer's events.
  co_await engine::Wait::EndOfFrame();
  drags = Drags::Free;
}

void PaintTouchScreen::OnDisable() {
  if (drags == Drags::TouchScreen) drags = Drags::Free;
}
