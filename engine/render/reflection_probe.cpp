/*
 * Lists the probe's box, strength and importance; the capture count is runtime state and is left
 * out.
 */
#include "engine/render/reflection_probe.h"

namespace engine {

void ReflectionProbe::Describe(Fields& f) {
  f("size", size);
  f("center", center);
  f("intensity", intensity);
  f("importance", importance);
}

}  // namespace engine
