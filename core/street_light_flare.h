#pragma once
// The flare of one street lamp: sleeps while the lamp's renderer is unseen, and while awake fades
// with the distance to the camera (measured every fifth frame). The street lights' controller
// switches the lamps' objects on and off at dusk and dawn.
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"

namespace engine {
class LensFlare;
class Transform;
}  // namespace engine

class RenderVisibility;

class StreetLightFlare final : public engine::Behaviour {
 public:
  /// Brightness at the camera.
  float brightness = 1;
  /// Metres at which the flare has faded out.
  float maxDistance = 200;

  /// Distance to the camera at the last refresh, in metres.
  float distance = 0;

  /// Measures the distance to the camera and sets the flare's brightness from it.
  void RefreshFlare();
  /// The lens flare it drives, or null.
  engine::LensFlare* Flare() const { return flare_.Get(); }

  void Describe(engine::Fields& f) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  void OnVisibilityChanged(bool visible);

  engine::Transform* self_ = nullptr;
  engine::Ref<engine::LensFlare> flare_;
  engine::Ref<RenderVisibility> rendererVisibility_;
};

/// Brightness of a light fading linearly from full at the camera to nothing at maxDistance;
/// nothing at all for a maxDistance of 0 or less.
float FadeWithDistance(float brightness, float distance, float maxDistance);
