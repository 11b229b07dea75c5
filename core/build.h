#pragma once
// Caps the frame rate at start-up: the scene's Build sets the application's target frame rate.
#include "engine/object/behaviour.h"

class Build : public engine::Behaviour {
 public:
  /// Frames per second; 0 or less leaves the rate to the platform.
  int maxFrameRate = 60;

  void Describe(engine::Fields& f) override;
  /// Sets the target frame rate: maxFrameRate, or -1 (the platform's) when it is 0 or less.
  void Awake() override;
};
