/*
 * Chooses the gauge's colour in LateUpdate: a disabled tank gets disabledColor and skips the
 * gradient step, while no display or no tank leaves the base class in charge.
 */
#include "driving/gasoline_image_fill_gradient.h"

#include "driving/gasoline.h"
#include "driving/gasoline_ui.h"

void GasolineImageFillGradient::Describe(engine::Fields& f) {
  ImageFillGradient::Describe(f);
  f("disabledColor", disabledColor);
}

void GasolineImageFillGradient::Awake() {
  ImageFillGradient::Awake();
  ui.Reset(GetComponentInParent<GasolineUI>());
}

void GasolineImageFillGradient::LateUpdate() {
  if (ui && ui->gasoline && !ui->gasoline->Enabled()) {
    if (image) image->color = disabledColor;
    return;
  }
  ImageFillGradient::LateUpdate();
}
