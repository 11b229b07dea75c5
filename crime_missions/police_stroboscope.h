#pragma once
// A light bar that also lights its meshes: with each colour change of a group, the meshes of the
// new colour show their lit emission and the others go dark.
#include <string>
#include <vector>

#include "crime_missions/police_blinker.h"
#include "engine/math/color.h"
#include "engine/math/gradient.h"

namespace engine {
class MeshRenderer;
}

class PoliceStroboscope final : public PoliceBlinker {
 public:
  enum class Stage { BLUE = 0, RED = 1 };

  /// One mesh of the bar, of one colour.
  struct RendererSettings {
    Stage stage = Stage::BLUE;
    engine::Color color = engine::Color::white;
    engine::Ref<engine::MeshRenderer> renderer;
    /// The material's colour property, set to color at creation.
    std::string colorName;
    /// Dark (0) to lit (1).
    engine::Gradient emissionColor;
    /// The material's emission colour property.
    std::string emissionName;
    void Describe(engine::Fields& f);
  };

  std::vector<RendererSettings> renderers;

  void Describe(engine::Fields& f) override;
  void Awake() override;

 protected:
  void RefreshBlinkersState(BlinkerFlare& blinkerFlare) override;
  void TurnOff() override;

 private:
  static void SetEmission(RendererSettings& entry, float lit);
};
