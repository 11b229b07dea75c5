#pragma once
// Leans a car's body with the car's motion: the body becomes a separately simulated part joined
// to the car's rigid body by a joint that lets it roll and pitch a few degrees on springs.
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"

namespace engine {
class Rigidbody;
}

class Vexa_Chassis final : public engine::Behaviour {
 public:
  /// The car's body.
  engine::Ref<engine::Rigidbody> rigid;
  /// Degrees the body may pitch and roll.
  float chassisVerticalLean = 4;
  float chassisHorizontalLean = 4;

  void Start() override;
  void OnEnable() override;

 private:
  void MakeJoint();
  engine::Routine SettleInterpolation();
};
