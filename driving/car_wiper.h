#pragma once
// A windscreen wiper: switched on, it sweeps out and back continuously, resting cycleDelay
// seconds between sweeps; switched off, a running sweep completes and a wiper standing out
// still returns.
#include "driving/interactive_transform.h"

class CarWiper : public InteractiveTransform {
 public:
  /// Seconds at rest between two sweeps.
  float cycleDelay = 0.2f;

  bool IsActive() const { return isActive_; }

  /// Switches the wiper on (starting a sweep) or off.
  void Interact() override;
  void FinishInteraction() override;
  void Describe(engine::Fields& f) override;

 private:
  bool isActive_ = false;
};
