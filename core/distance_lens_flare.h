#pragma once
// A lens flare on a light that fades with the distance to the camera (measured every fifth frame);
// with attachToRenderer it sleeps while that renderer is unseen.
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"

namespace engine {
class LensFlare;
class Renderer;
}  // namespace engine

class RenderVisibility;

class DistanceLensFlare : public engine::Behaviour {
 public:
  /// Metres at which the flare has faded out.
  float maxDistance = 100;
  /// Brightness at the camera.
  float brightness = 1;
  /// The renderer whose visibility switches this flare; none: always awake.
  engine::Ref<engine::Renderer> attachToRenderer;

  /// The brightness for the camera's current place.
  virtual float GetFlareBrightness();
  /// The lens flare it drives, or null.
  engine::LensFlare* Flare() const { return flare_.Get(); }

  void Describe(engine::Fields& f) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void OnVisibilityChanged(bool visible);

  engine::Ref<engine::LensFlare> flare_;
  engine::Ref<RenderVisibility> visibility_;
};
