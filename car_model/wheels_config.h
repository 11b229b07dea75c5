#pragma once
// The wheel options of a car, a shared asset.
#include <vector>

#include "car_model/wheel_config.h"
#include "engine/assets/asset.h"

class WheelsConfig final : public engine::Asset {
 public:
  std::vector<WheelConfig> wheels;

  void Describe(engine::Fields& f) override { f("wheels", wheels); }
  /// The wheel at the index clamped to the list; null for an empty list.
  const WheelConfig* TryGet(int index) const {
    if (wheels.empty()) return nullptr;
    if (index < 0) index = 0;
    if (index >= static_cast<int>(wheels.size())) index = static_cast<int>(wheels.size()) - 1;
    return &wheels[static_cast<std::size_t>(index)];
  }
};
