#pragma once
// A movable flap of a sports car (spoiler half, air brake): rests in its modelled pose, tilts to
// a turn pose while the car steers to its side and to a brake pose while braking, each only
// above a minimum speed, and moves smoothly towards the chosen pose.
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"

class Vexa_CarControllerV3;

class Airbrake final : public engine::Behaviour {
 public:
  enum class Type { Right = 0, Left = 1 };

  Type type = Type::Right;
  engine::Ref<engine::Transform> dependent;
  /// Euler angles (degrees) of the local rotation in the brake and turn poses.
  engine::Vector3 brakeTarget;
  engine::Vector3 turnTarget;
  float minimalInput = 0.001f;
  /// km/h
  float minimalSpeed = 0;
  /// Degrees per second.
  float moveSpeed = 90;

  engine::Quaternion targetRotation;
  engine::Ref<engine::Transform> cachedTransform;
  engine::Quaternion initRotation;
  engine::Ref<Vexa_CarControllerV3> carController;

  /// The car steers to this flap's side.
  bool TurnCondition() const;

  void Describe(engine::Fields& f) override;
  void Awake() override;
  void Update() override;

 private:
  void ChooseTarget();
};
