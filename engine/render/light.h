#pragma once
// A light source as the game sets it: type, colour, intensity, range, spot angle and shadows.
#include "engine/math/color.h"
#include "engine/object/behaviour.h"
#include "engine/object/layer_mask.h"

namespace engine {

enum class LightType { Spot = 0, Directional = 1, Point = 2, Area = 3 };
enum class LightShadows { None = 0, Hard = 1, Soft = 2 };

class Light final : public Behaviour {
 public:
  void Describe(Fields& f) override;

  LightType type = LightType::Point;
  Color color = Color::white;
  float intensity = 1.0f;
  float range = 10.0f;
  float spotAngle = 30.0f;  // degrees
  LightShadows shadows = LightShadows::None;
  float shadowStrength = 1.0f;
  LayerMask cullingMask = LayerMask::Everything;
};

}  // namespace engine
