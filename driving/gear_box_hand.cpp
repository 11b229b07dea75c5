/*
 * Turns a vertical drag into a lever value and, on letting go, into a gear shift. The pointer
 * handlers move the knob and keep its offset, and Update derives Value from that offset, so Value
 * follows a drag only at the next Update. On release the value decides whether the parent
 * GearBoxUI shifts, and Update then eases the knob and its scale back.
 */
#include "driving/gear_box_hand.h"

#include "driving/gear_box_ui.h"
#include "engine/math/mathf.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/runtime/time.h"
#include "engine/widgets/rect_transform_utility.h"

void GearBoxHand::Describe(engine::Fields& f) {
  f("touchRect", touchRect);
  f("maxOffset", maxOffset);
  f("maxScale", maxScale);
}

void GearBoxHand::Awake() {
  knob_.Reset(GetComponent<engine::RectTransform>());
  gearBox_.Reset(GetComponentInParent<GearBoxUI>());
  if (knob_) originPosition = knob_->anchoredPosition;
}

void GearBoxHand::OnEnable() {
  Value = 0;
  if (knob_) knob_->anchoredPosition = originPosition;
  transform().SetLocalScale(engine::Vector3::one);
}

void GearBoxHand::Release() {
  Pressed = false;
  offset = engine::Vector3::zero;
  Value = 0;
}

void GearBoxHand::OnPointerDown(engine::PointerEventData&) { Pressed = true; }

void GearBoxHand::OnDrag(engine::PointerEventData& data) {
  // After Release, which a shift from elsewhere also calls, the rest of the drag is ignored until
  // a new press.
  if (!Pressed || !touchRect) return;
  engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*touchRect, data.position, data.pressEventCamera,
                                                                   pointPosition);
  float along = pointPosition.y - originPosition.y;
  // A negative maxOffset counts as 0, which keeps the clamp range valid.
  const float limit = engine::Mathf::Max(maxOffset, 0.0f);
  offset = engine::Vector3(0, engine::Mathf::Clamp(along, -limit, limit), 0);
  if (knob_) knob_->anchoredPosition = originPosition + engine::Vector2(offset.x, offset.y);
}

void GearBoxHand::OnPointerUp(engine::PointerEventData&) {
  // Release zeroes Value, so it is copied first.
  const float before = Value;
  Release();
  if (!gearBox_) return;
  if (before > GearBoxUI::OFFSET_TO_SWITCH)
    gearBox_->GearUp();
  else if (before < -GearBoxUI::OFFSET_TO_SWITCH)
    gearBox_->GearDown();
}

void GearBoxHand::Update() {
  // A pull of 300 with maxOffset 100 was clamped to 100 and reads 1; the test for 0 avoids a
  // division by zero.
  Value = maxOffset > 0 ? offset.y / maxOffset : 0;
  const float t = engine::Mathf::Clamp01(engine::Time::unscaledDeltaTime() * GearBoxUI::SPEED);
  engine::Transform& self = transform();
  if (Pressed) {
    self.SetLocalScale(engine::Vector3::Lerp(self.LocalScale(), engine::Vector3::one * maxScale, t));
    return;
  }
  if (knob_) knob_->anchoredPosition = engine::Vector2::Lerp(knob_->anchoredPosition, originPosition, t);
  self.SetLocalScale(engine::Vector3::Lerp(self.LocalScale(), engine::Vector3::one, t));
}
