#pragma once
// A car's own chase distance and height for the car camera, measured from the car's size when
// automatic.
#include "engine/math/bounds.h"
#include "engine/object/behaviour.h"

class Vexa_CameraConfig final : public engine::Behaviour {
 public:
  /// Measure distance and height from the car's renderers when created.
  bool automatic = true;
  float distance = 10;
  float height = 5;
  /// The car's drawn extent at the last measurement, unrotated.
  engine::Bounds combinedBounds;

  /// Measures the car when automatic: distance 1.2 times its largest half-extent, height at least 1.
  void RefreshCameraConfig();
  /// Hands distance and height to the scene's car camera as its chase distance and height.
  void SetCameraSettings();

  void Describe(engine::Fields& f) override;
  void Awake() override;
};
