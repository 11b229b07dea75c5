#pragma once
// The fuel gauge's fill: coloured by its gradient, or grey while the shown tank is disabled.
#include "engine/math/color.h"
#include "engine/object/ref.h"
#include "ui/image_fill_gradient.h"

class GasolineUI;

class GasolineImageFillGradient final : public ImageFillGradient {
 public:
  engine::Color disabledColor{0.5f, 0.5f, 0.5f, 1};

  void Describe(engine::Fields& f) override;
  void Awake() override;
  void LateUpdate() override;

 private:
  /// The display in the parents.
  engine::Ref<GasolineUI> ui;
};
