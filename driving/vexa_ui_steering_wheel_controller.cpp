/*
 * Turns touches on the wheel image into a steering angle and an input. The pointer handlers only
 * record the touch; Update does the turning, the return to the middle, the image's rotation and
 * the input, so several drags in one frame count as one move. SetUp has to succeed before any
 * touch arrives, because it finds the centre and registers the handlers.
 */
#include "driving/vexa_ui_steering_wheel_controller.h"

#include <cmath>

#include "driving/vexa_settings.h"
#include "engine/math/mathf.h"
#include "engine/object/transform.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/rect_transform_utility.h"

void Vexa_UISteeringWheelController::Describe(engine::Fields& f) {
  f("steeringWheelTexture", steeringWheelTexture);
  f("steeringWheelMaximumsteerAngle", steeringWheelMaximumsteerAngle);
  f("steeringWheelResetPosSpeed", steeringWheelResetPosSpeed);
  f("steeringWheelCenterDeadZoneRadius", steeringWheelCenterDeadZoneRadius);
}

void Vexa_UISteeringWheelController::SetUp() {
  engine::GameObject& image = steeringWheelTexture->gameObject();
  steeringWheelGameObject.Reset(&image);
  steeringWheelRect.Reset(image.GetComponent<engine::RectTransform>());
  // Leaving before the listeners are added means a later retry cannot register them twice.
  if (!steeringWheelRect) return;
  engine::Canvas* canvas = image.GetComponentInParent<engine::Canvas>();
  // The centre is measured once, here, and later angles and distances rely on it.
  steeringWheelCenter = engine::RectTransformUtility::WorldToScreenPoint(canvas ? canvas->EventCamera() : nullptr,
                                                                        steeringWheelRect->position());
  engine::EventTrigger* trigger = image.GetComponent<engine::EventTrigger>();
  if (!trigger) trigger = &image.AddComponent<engine::EventTrigger>();
  eventTrigger.Reset(trigger);
  using Type = engine::EventTrigger::Type;
  // The image may outlive this controller: its calls check that it is still there.
  engine::Ref<Vexa_UISteeringWheelController> self(this);
  trigger->AddListener(Type::PointerDown, [self](engine::PointerEventData& d) { if (self) self->OnPointerDown(d); });
  trigger->AddListener(Type::Drag, [self](engine::PointerEventData& d) { if (self) self->OnDrag(d); });
  trigger->AddListener(Type::PointerUp, [self](engine::PointerEventData& d) { if (self) self->OnPointerUp(d); });
}

float Vexa_UISteeringWheelController::TouchAngle(engine::Vector2 touch) const {
  engine::Vector2 toTouch = touch - steeringWheelCenter;
  // A touch right on the centre has no direction, so it reads as 0.
  if (engine::Vector2::up.sqrMagnitude() * toTouch.sqrMagnitude() < 1e-15f) return 0;
  return engine::Vector2::Angle(engine::Vector2::up, toTouch);
}

// The input is the angle over the maximum, rounded to hundredths: 90 of 270 degrees gives 0.33.
void Vexa_UISteeringWheelController::Update() {
  if (!Vexa_Settings::Instance().useSteeringWheelForSteering()) {
    if (steeringWheelGameObject && steeringWheelGameObject->ActiveSelf()) steeringWheelGameObject->SetActive(false);
    return;
  }
  if (!steeringWheelRect && steeringWheelTexture) SetUp();
  if (!steeringWheelRect) return;
  if (steeringWheelGameObject && !steeringWheelGameObject->ActiveSelf()) steeringWheelGameObject->SetActive(true);

  const float maxAngle = steeringWheelMaximumsteerAngle;
  if (steeringWheelPressed) {
    steeringWheelNewAngle = TouchAngle(steeringWheelTouchPos);
    // Inside the dead zone the last angle is kept, so the turn resumes from it once the touch
    // leaves.
    if (engine::Vector2::Distance(steeringWheelTouchPos, steeringWheelCenter) > steeringWheelCenterDeadZoneRadius) {
      float turn = steeringWheelNewAngle - steeringWheelTempAngle;
      // The touch angle is unsigned, so its change means opposite turns on each side. Clockwise
      // from 90 to 135 on the right adds 45; clockwise on the left goes from 135 to 90, and the
      // negated -45 adds 45 as well.
      steeringWheelAngle += steeringWheelTouchPos.x > steeringWheelCenter.x ? turn : -turn;
      // A negative maximum is treated as none, so the clamp keeps its order.
      float limit = engine::Mathf::Max(maxAngle, 0.0f);
      steeringWheelAngle = engine::Mathf::Clamp(steeringWheelAngle, -limit, limit);
      steeringWheelTempAngle = steeringWheelNewAngle;
    }
  } else if (!engine::Mathf::Approximately(steeringWheelAngle, 0)) {
    // A remainder no larger than one step goes straight to 0; stepping 20 back from 15 would swing
    // to -5.
    if (std::fabs(steeringWheelAngle) > steeringWheelResetPosSpeed)
      steeringWheelAngle -= engine::Mathf::Sign(steeringWheelAngle) * steeringWheelResetPosSpeed;
    else
      steeringWheelAngle = 0;
  }
  // Positive angles are clockwise here, while a positive z rotation is counterclockwise, hence the
  // minus.
  steeringWheelRect->transform().SetEulerAngles({0, 0, -steeringWheelAngle});
  // Exact halves go to the even neighbour, as the round-to-nearest mode does.
  input = maxAngle > 0 ? static_cast<float>(std::nearbyint(steeringWheelAngle / maxAngle * 100.0) / 100.0) : 0;
}

void Vexa_UISteeringWheelController::OnDisable() {
  steeringWheelPressed = false;
  input = 0;
}

void Vexa_UISteeringWheelController::OnPointerDown(engine::PointerEventData& data) {
  steeringWheelPressed = true;
  steeringWheelTouchPos = data.position;
  // Starting from the angle of the press means only later movement turns the wheel, wherever it is
  // grabbed.
  steeringWheelTempAngle = TouchAngle(data.position);
}

void Vexa_UISteeringWheelController::OnDrag(engine::PointerEventData& data) { steeringWheelTouchPos = data.position; }

void Vexa_UISteeringWheelController::OnPointerUp(engine::PointerEventData&) { steeringWheelPressed = false; }
