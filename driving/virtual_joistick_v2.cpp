/*
 * Turns touches into a move vector by measuring the stick's anchored offset from a movable centre.
 * A press sets that centre, a drag measures against it and may shift it, and a release puts it
 * back at the start position. Awake must have stored that position first.
 */
#include "driving/virtual_joistick_v2.h"

#include "engine/math/mathf.h"
#include "engine/object/game_object.h"
#include "engine/widgets/rect_transform_utility.h"

void VirtualJoistickV2::Describe(engine::Fields& f) {
  f("MovementRange", MovementRange);
  f("MoveBase", MoveBase);
  f("SnapsToFinger", SnapsToFinger);
  f("JoystickMoveAxis", JoystickMoveAxis);
  f("JoystickBase", JoystickBase);
  f("Stick", Stick);
  f("onMove", onMove);
}

void VirtualJoistickV2::Handlers(engine::HandlerTable& h) { h("Hide", &VirtualJoistickV2::Hide); }

void VirtualJoistickV2::Awake() {
  if (JoystickBase) initialPosition = JoystickBase->anchoredPosition;
  if (Stick) interminatedStickPosition = Stick->anchoredPosition;
}

void VirtualJoistickV2::Hide(bool hide) {
  if (JoystickBase) JoystickBase->gameObject().SetActive(!hide);
  if (Stick) Stick->gameObject().SetActive(!hide);
}

// Takes vertical first but sends horizontal as x, so mind the order when calling.
void VirtualJoistickV2::OnMove(float vertical, float horizontal) { onMove.Invoke(engine::Vector3(horizontal, vertical, 0)); }

void VirtualJoistickV2::OnPointerDown(engine::PointerEventData& data) {
  // Without snapping, a press counts as a drag at once and the stick moves towards the finger
  // while the base stays put.
  if (!SnapsToFinger) {
    OnDrag(data);
    return;
  }
  if (!JoystickBase || !Stick) return;
  if (data.pressEventCamera) CurrentEventCamera = data.pressEventCamera;
  engine::Vector3 at;
  if (engine::RectTransformUtility::ScreenPointToWorldPointInRectangle(*JoystickBase, data.position,
                                                                       CurrentEventCamera, at)) {
    JoystickBase->SetPosition(at);
    Stick->SetPosition(at);
  }
  // Read back after the move, so the centre is in the same anchored units that OnDrag uses.
  interminatedStickPosition = Stick->anchoredPosition;
}

void VirtualJoistickV2::OnDrag(engine::PointerEventData& data) {
  if (!JoystickBase || !Stick) return;
  if (data.pressEventCamera) CurrentEventCamera = data.pressEventCamera;
  engine::Vector3 at;
  if (!engine::RectTransformUtility::ScreenPointToWorldPointInRectangle(*Stick, data.position, CurrentEventCamera, at))
    return;
  // Setting the world position and reading the anchored one converts the finger's place into
  // canvas units.
  Stick->SetPosition(at);
  engine::Vector2 stick = Stick->anchoredPosition;
  // A locked axis is set to the centre's value, so it adds nothing to the offset or its length.
  if (JoystickMoveAxis == ControlMovementDirection::Vertical) stick.x = interminatedStickPosition.x;
  if (JoystickMoveAxis == ControlMovementDirection::Horizontal) stick.y = interminatedStickPosition.y;
  difference = stick - interminatedStickPosition;
  const float range = engine::Mathf::Max(MovementRange, 0.0f);
  // With range 50 and an offset of (60, 80), length 100, the circle point is (30, 40). Either the
  // base and centre move by the excess (30, 40), or the stick is pulled back; both send (0.6,
  // 0.8).
  if (difference.magnitude() > range) {
    engine::Vector2 onCircle = difference.normalized() * range;
    if (MoveBase && SnapsToFinger) {
      engine::Vector2 excess = difference - onCircle;
      JoystickBase->anchoredPosition += excess;
      interminatedStickPosition += excess;
    } else {
      stick = interminatedStickPosition + onCircle;
    }
  }
  Stick->anchoredPosition = stick;
  // Measured again because the centre or the stick may just have moved.
  engine::Vector2 offset = stick - interminatedStickPosition;
  // A range of 0 moves nothing rather than dividing by it.
  float vertical = range > 0 ? engine::Mathf::Clamp(offset.y / range, -1, 1) : 0;
  float horizontal = range > 0 ? engine::Mathf::Clamp(offset.x / range, -1, 1) : 0;
  OnMove(vertical, horizontal);
}

// Base and stick return to the same stored position, so they must share one anchored home. The
// zero vector tells listeners to stop.
void VirtualJoistickV2::OnPointerUp(engine::PointerEventData&) {
  if (JoystickBase) JoystickBase->anchoredPosition = initialPosition;
  if (Stick) Stick->anchoredPosition = initialPosition;
  interminatedStickPosition = initialPosition;
  onMove.Invoke(engine::Vector3::zero);
}
