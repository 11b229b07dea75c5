#pragma once
// A lamp that fades its light sources, lens flares and emissive materials towards its brightness.
#include <vector>

#include "driving/vexa_light_base.h"
#include "engine/math/gradient.h"
#include "engine/object/ref.h"

namespace engine {
class LensFlare;
class Light;
class Renderer;
}  // namespace engine

class Vexa_LightGeneric final : public Vexa_LightBase {
 public:
  struct EmissiveRenderer {
    engine::Ref<engine::Renderer> renderer;
    /// Index into the renderer's materials.
    int material = 0;
    /// Emission colour over brightness 0..1.
    engine::Gradient color;
    void Describe(engine::Fields& f);
  };

  float inertia = 5;
  float maxLightIntencity = 1;
  float maxFlareBrightness = 1;
  std::vector<EmissiveRenderer> emitRenderers;
  std::vector<engine::Ref<engine::LensFlare>> flares;
  std::vector<engine::Ref<engine::Light>> lights;

  void Lighting(float brightness) override;
  void Describe(engine::Fields& f) override;
  void Awake() override;
};
