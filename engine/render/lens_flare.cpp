/*
 * Passes the flare's brightness, colour and fade speed to a Fields object, after the Behaviour
 * fields.
 */
#include "engine/render/lens_flare.h"

#include "engine/reflect/fields.h"

namespace engine {

void LensFlare::Describe(Fields& f) {
  Behaviour::Describe(f);
  f("brightness", brightness);
  f("color", color);
  f("fadeSpeed", fadeSpeed);
}

}  // namespace engine
