#pragma once
// A rear air brake that rises under braking at speed and folds when the car slows or the brake
// is let go.
#include "driving/speed_interaction_car_part.h"

class AirBrakeInteraction : public SpeedInteractionCarPart {
 public:
  /// Brake input that counts as braking (strictly above) or as released (strictly below).
  static constexpr float EPSILON = 0.001f;

  bool OpenCondition() const override;
  bool CloseCondition() const override;
};
