#pragma once
// A measuring aid: logs how long the car takes from standstill to 100 km/h, once per run.
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"

class Vexa_CarControllerV3;

class CarDynamicsTracker : public engine::Behaviour {
 public:
  /// The car's vehicle controller, found on the same object at creation when not set.
  engine::Ref<Vexa_CarControllerV3> carController;
  /// 0 waiting at standstill, 1 timing, 2 done until the car stops.
  int stage = 0;
  /// Game time when the car started moving.
  float startTrackTime = 0;

  void Awake() override;
  void Update() override;
  void Describe(engine::Fields& f) override;
};
