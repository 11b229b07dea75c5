#pragma once
// A light emission that shows only its brightest lamp's colour (the later one on a tie).
#include "driving/vexa_light_emission.h"

class Vexa_LightEmissionMax final : public Vexa_LightEmission {
 protected:
  engine::Color TargetColor() const override;
};
