#pragma once
// A lamp that shows its brightness at once, lighting the road through light projectors or light
// sources (as the kit settings choose), with lens flares and emissive materials.
#include <memory>
#include <string>
#include <vector>

#include "driving/vexa_light_base.h"
#include "engine/math/color.h"
#include "engine/math/gradient.h"
#include "engine/object/ref.h"

namespace engine {
class LensFlare;
class Light;
class Material;
class Projector;
class Renderer;
}  // namespace engine

class DirectionalLensFlare;

class Vexa_Light final : public Vexa_LightBase {
 public:
  struct EmissiveRenderer {
    engine::Ref<engine::Renderer> renderer;
    int material = 0;
    std::string colorName = "_EmissionColor";
    engine::Gradient color;
    void Describe(engine::Fields& f);
  };

  float maxLightIntencity = 1;
  float maxFlareBrightness = 1;
  bool useDirectionalFlares = false;
  engine::Color projectorColor = engine::Color::white;
  std::vector<EmissiveRenderer> emitRenderers;
  std::vector<engine::Ref<engine::LensFlare>> flares;
  /// Flares that also fade with the angle to the camera; they show the lamp instead of the plain
  /// flares when useDirectionalFlares is set.
  std::vector<engine::Ref<DirectionalLensFlare>> directionalLensFlares;
  std::vector<engine::Ref<engine::Light>> lights;
  std::vector<engine::Ref<engine::Projector>> projectors;

  Vexa_Light();
  ~Vexa_Light() override;

  void Lighting(float brightness) override;
  void Describe(engine::Fields& f) override;
  void Awake() override;

 private:
  std::vector<std::unique_ptr<engine::Material>> projectorMaterials_;
};
