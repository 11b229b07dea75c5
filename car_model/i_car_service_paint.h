#pragma once
// What the paint station previews on a car's colours, material and decals.
#include <vector>

#include "engine/math/color.h"

class DecalData;

class ICarServicePaint {
 public:
  virtual ~ICarServicePaint() = default;
  virtual void SetGlassColor(const engine::Color& color) = 0;
  virtual void SetChasisMaterial(int index) = 0;
  virtual void SetChasisColor(const engine::Color& color) = 0;
  virtual void SetWheelColor(const engine::Color& color) = 0;
  /// Text and picture decals, in drawing order.
  virtual void Paint(const std::vector<const DecalData*>& decals) = 0;
};
