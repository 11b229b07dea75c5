/*
 * Picks one config by lamp brightness and evaluates only its gradient; a missing lamp counts as 0.
 */
#include "driving/vexa_light_emission_max.h"

#include "driving/vexa_light_base.h"

engine::Color Vexa_LightEmissionMax::TargetColor() const {
  const LightConfig* brightest = nullptr;
  float best = 0;
  for (const LightConfig& c : lightConfigs) {
    const float i = c.sharedLight ? c.sharedLight->LightIntencity : 0.0f;
    // The first config is taken whatever its brightness.
    if (!brightest || i >= best) {
      brightest = &c;
      best = i;
    }
  }
  return brightest ? brightest->color.Evaluate(best) : engine::Color{0, 0, 0, 0};
}
