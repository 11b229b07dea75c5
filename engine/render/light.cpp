/*
 * Passes a light's settings to a Fields object, base fields first.
 */
#include "engine/render/light.h"

#include "engine/reflect/fields.h"

namespace engine {

void Light::Describe(Fields& f) {
  Behaviour::Describe(f);
  f("type", type);
  f("color", color);
  f("intensity", intensity);
  f("range", range);
  f("spotAngle", spotAngle);
  f("shadows", shadows);
  f("shadowStrength", shadowStrength);
  // The mask travels as a plain int, so a value that was read takes effect only through the
  // assignment back.
  int mask = cullingMask.value;
  f("cullingMask", mask);
  cullingMask = mask;
}

}  // namespace engine
