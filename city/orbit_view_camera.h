#pragma once
// Circles its object (a camera) slowly around a target at a fixed height and distance, looking at it.
#include "engine/math/vector3.h"
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"

class OrbitViewCamera final : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> target;
  /// Degrees the view looks down.
  float rotationVerticalAngle = 30;
  /// Degrees a second around the target.
  float rotationSpeed = 10;
  /// Metres from the centre.
  float rotationDistance = 6;

  /// Degrees around the target.
  float CurrentAngle() const { return currentAngle_; }
  void SetCurrentAngle(float angle) { currentAngle_ = angle; }
  /// The target's position raised by 0.7 m; zero without a target.
  engine::Vector3 Center() const;

  void Describe(engine::Fields& f) override;
  void Update() override;

 private:
  float currentAngle_ = 0;
};
