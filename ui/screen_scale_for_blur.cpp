/*
 * Passes the blur material a scale computed from the current screen width and the saved tuning
 * width.
 */
#include "ui/screen_scale_for_blur.h"

#include <cmath>
#include <limits>

#include "engine/log/debug.h"
#include "engine/reflect/fields.h"
#include "engine/render/screen.h"
#include "engine/widgets/image.h"

void ScreenScaleForBlur::Describe(engine::Fields& f) { f("saveScreenWidth", saveScreenWidth); }

void ScreenScaleForBlur::ScreenScale() {
  auto* image = GetComponent<engine::Image>();
  if (!image || !image->material) {
    engine::Debug::LogWarning("ScreenScaleForBlur {0} has no image material", gameObject().Name());
    return;
  }
  // Integer division drops the fraction: 1920 / 800 gives 2, and a screen narrower than the saved
  // width gives 0.
  int scale = saveScreenWidth == 0 ? 0 : engine::Screen::width() / saveScreenWidth;
  image->material->SetFloat("_ScreenScale", static_cast<float>(scale));
}

void ScreenScaleForBlur::SaveScreenScale(float x) {
  // A value beyond int (or not a number) would make the cast undefined; such a width means none.
  constexpr float kLimit = static_cast<float>(std::numeric_limits<int>::max() / 2);
  // The cast cuts toward zero, so 799.9 becomes 799.
  saveScreenWidth = std::isfinite(x) && std::fabs(x) < kLimit ? static_cast<int>(x) : 0;
}
