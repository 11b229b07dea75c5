#pragma once
// The on-screen steering wheel of the mobile controls: dragging around its centre turns it (up to
// ±steeringWheelMaximumsteerAngle), letting go turns it back a fixed step per frame, and its input
// is the turn over the maximum. Works only while the kit steers by wheel; otherwise its image is
// hidden. Its pointer events are registered on the image when it first runs.
#include "engine/math/vector2.h"
#include "engine/object/behaviour.h"
#include "engine/object/game_object.h"
#include "engine/object/ref.h"
#include "engine/reflect/fields.h"
#include "engine/widgets/event_trigger.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"

class Vexa_UISteeringWheelController final : public engine::Behaviour {
 public:
  /// The wheel image (a setting).
  engine::Ref<engine::Image> steeringWheelTexture;
  /// Degrees either way.
  float steeringWheelMaximumsteerAngle = 270;
  /// Degrees per frame back to the middle once released.
  float steeringWheelResetPosSpeed = 20;
  /// Pixels around the centre in which a touch turns nothing.
  float steeringWheelCenterDeadZoneRadius = 5;

  /// -1 to 1, read by the mobile buttons every frame.
  float input = 0;
  float steeringWheelAngle = 0;
  bool steeringWheelPressed = false;
  /// Screen points.
  engine::Vector2 steeringWheelCenter;
  engine::Vector2 steeringWheelTouchPos;
  float steeringWheelTempAngle = 0;
  float steeringWheelNewAngle = 0;
  engine::Ref<engine::GameObject> steeringWheelGameObject;
  engine::Ref<engine::RectTransform> steeringWheelRect;
  engine::Ref<engine::EventTrigger> eventTrigger;

  void Describe(engine::Fields& f) override;
  void Update() override;
  void OnDisable() override;

  void OnPointerDown(engine::PointerEventData& data);
  void OnDrag(engine::PointerEventData& data);
  void OnPointerUp(engine::PointerEventData& data);

 private:
  /// Takes the image's object and rectangle and registers the pointer events on it.
  void SetUp();
  /// The unsigned angle between up and the touch seen from the centre.
  float TouchAngle(engine::Vector2 touch) const;
};
