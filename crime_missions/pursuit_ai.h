#pragma once
// Put on every suspect car of a pursuit: its name plate's health bar follows the driver's health.
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"

class ProfileHolder;
class RaceCarController;

class PursuitAI : public engine::Behaviour {
 public:
  /// The name plate over the car, with its health bar.
  engine::Ref<ProfileHolder> profile;
  engine::Ref<RaceCarController> raceCar;

  void OnEnable() override;
  void Update() override;

  /// Current health ÷ full health; 0 for a full health of 0.
  static float HealthFill(int current, int full);
};
