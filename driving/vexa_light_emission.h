#pragma once
// Colours a body material (a tail-light glass, say) from the brightness of one or more lamps:
// the sum of every lamp's gradient at its brightness.
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/gradient.h"
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"

class Vexa_LightBase;

class Vexa_LightEmission : public engine::Behaviour {
 public:
  struct LightConfig {
    engine::Ref<Vexa_LightBase> sharedLight;
    engine::Gradient color;
    void Describe(engine::Fields& f);
  };

  /// Index into the renderer's materials.
  int material = 0;
  /// Colours the shared materials (every car with them), else this renderer's own copies.
  bool shared = true;
  std::string colorName = "_EmissionColor";
  std::vector<LightConfig> lightConfigs;
  engine::Color emissionColor{0, 0, 0, 0};
  engine::Color targetColor{0, 0, 0, 0};

  void Describe(engine::Fields& f) override;
  void Update() override;

 protected:
  virtual engine::Color TargetColor() const;
};
