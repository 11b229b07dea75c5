#pragma once
// A lens flare that also fades with the angle to the camera: full when the light points straight
// at the camera, nothing from the side or behind.
#include "core/distance_lens_flare.h"

class DirectionalLensFlare final : public DistanceLensFlare {
 public:
  /// Dot product of the light's forward and the camera's direction at and above which it is dark.
  static constexpr float MAX_DOT = -0.5f;

  float GetFlareBrightness() override;
};
