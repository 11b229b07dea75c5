#pragma once
// A service station's camera: while `rotate` is on it orbits a target point on the car at a fixed
// distance, turned by dragging on the service screen; while off it follows wherever the station
// puts it, so an orbit starts from that pose without a jump.
#include "engine/math/vector3.h"
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"
#include "engine/reflect/fields.h"

namespace engine {
class Transform;
struct PointerEventData;
}  // namespace engine

class CarServiceCamera : public engine::Behaviour {
 public:
  /// The point the camera orbits and looks at.
  engine::Ref<engine::Transform> target;
  /// Orbiting is on; the station sets it from the active category.
  bool rotate = true;
  /// Distance from the target.
  float distance = 1.5f;
  /// Yaw degrees per pixel of horizontal drag per second of frame time.
  float rotateSpeedX = 1;
  /// Pitch degrees per pixel of vertical drag per second of frame time.
  float rotateSpeedY = 1;
  int yMinLimit = 10;
  int yMaxLimit = 80;
  /// Euler angles added to the orbit rotation (the category's camera offset).
  engine::Vector3 offsetRotation;
  /// Current and wanted yaw and pitch, degrees.
  float x = 0;
  float targetX = 0;
  float y = 0;
  float targetY = 0;

  void Describe(engine::Fields& f) override;

  /// The wanted angles when a category opens, each taken along the shorter way from the present.
  void SetAngle(float pitch, float yaw);
  /// Turns the wanted angles by a drag on the service screen.
  virtual void OnDrag(engine::PointerEventData& data);
  /// The target, or the target brought into [0, 360) when it lies more than half a turn away.
  float GetTargetAngle(float current, float target) const;
  /// One turn off an angle beyond ±360, then clamped to [min, max].
  static float ClampAngle(float angle, float min, float max);

  /// The orbit step, once per frame.
  void Update() override;
};
