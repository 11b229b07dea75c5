#pragma once
// Tells its image's blur material how many times the screen is wider than the width the blur
// was tuned for, so the blur covers the same share of the screen on every device.
#include "engine/object/behaviour.h"
#include "engine/reflect/type_registry.h"

class ScreenScaleForBlur final : public engine::Behaviour {
 public:
  /// The screen width the blur was tuned for.
  int saveScreenWidth = 800;

  void Describe(engine::Fields& f) override;
  static void Handlers(engine::HandlerTable& h) { h("SaveScreenScale", &ScreenScaleForBlur::SaveScreenScale); }

  void Start() override { ScreenScale(); }
  /// Sets "_ScreenScale" on its image's material to the whole-number quotient of the screen
  /// width by saveScreenWidth (0 when that is 0); without an image or material, logs and skips.
  void ScreenScale();
  /// saveScreenWidth = x cut to a whole number.
  void SaveScreenScale(float x);
};
