#pragma once
// The main menu's orbit camera around the shown car: it turns by itself, and a drag turns it by
// hand for a while before it turns by itself again.
#include "engine/math/vector3.h"
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"
#include "engine/widgets/pointer_event_data.h"

namespace engine {
class Transform;
}

class MouseOrbitImproved final : public engine::Behaviour, public engine::IDragHandler {
 public:
  bool useTouch = true;
  bool autoRotate = true;
  engine::Ref<engine::Transform> target;
  float distance = 1.5f;
  /// Degrees a second of the automatic turn.
  float speed = 175;
  float rotateSpeedX = 1, rotateSpeedY = 1;
  int yMinLimit = 10, yMaxLimit = 80;
  /// Added to the view's Euler angles, degrees.
  engine::Vector3 offsetRotation;
  float x = 0, targetX = 0, y = 0, targetY = 0;
  bool isManualRotate = false;
  float startTime = 0, endTime = 0;
  /// Seconds a hand turn lasts after the last drag.
  float delay = 5;

  /// Sets the target angles, each brought into [-180, 180].
  void SetAngle(float angleX, float angleY);
  /// The target brought into [-180, 180] by one turn at most.
  static float GetTargetAngle(float current, float target);
  /// Starts a hand turn without moving (the automatic turn pauses for `delay` seconds).
  void ManualRotate();
  void OnDrag(engine::PointerEventData& data) override;
  void UseTouch(bool value) { useTouch = value; }
  void AutoRotate(bool value) { autoRotate = value; }

  void Describe(engine::Fields& f) override;
  void Update() override;
};
