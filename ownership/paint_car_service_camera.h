#pragma once
// The paint station's camera: the service orbit, plus a focus on the decal being edited. While a
// decal is focused it backs off or closes in on the car's paintable body every fifth frame, and
// eases its distance toward that, never leaving [paintDistance, maxPaintDistance].
#include "engine/math/vector3.h"
#include "engine/object/ref.h"
#include "ownership/car_service_camera.h"

namespace engine {
class Collider;
}

class PaintCarServiceCamera : public CarServiceCamera {
 public:
  // Set on the scene object.
  /// Orbit distance while a decal is focused, and the zoom's lower bound.
  float paintDistance = 1.5f;
  /// The zoom's upper bound.
  float maxPaintDistance = 3;
  /// Squared distance to the body's bounds below which the camera backs off.
  float minThrashhold = 0.5f;
  /// Squared distance above which it closes in.
  float maxThrashhold = 2;
  /// Change of the wanted distance per check.
  float step = 0.1f;
  /// Distance units per second toward the wanted distance.
  float distanceChangeSpeed = 1;

  // Run-time state.
  /// Where the target stood when the camera was made (the car's centre in the station).
  engine::Vector3 initTargetPosition;
  float initDistance = 0;
  /// The wanted orbit distance while a decal is focused.
  float disaribleDistance = 0;
  /// The car's paintable body collider during a visit; none outside one.
  engine::Ref<engine::Collider> CurrentCollider;

  void Describe(engine::Fields& f) override;
  void Awake() override;
  /// The zoom, then the orbit step.
  void Update() override;
  void OnDrag(engine::PointerEventData& data) override;

  /// The point the editor aims a new decal at.
  engine::Vector3 DefaultPositionWithOffset() const { return initTargetPosition + engine::Vector3(0, 0.5f, 0); }
  /// Focuses a point at the paint distance.
  void SetTargetPosition(const engine::Vector3& position);
  /// Back to the initial target and distance.
  void ReleaseTarget();
};
