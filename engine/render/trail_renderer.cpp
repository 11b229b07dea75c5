/*
 * Adds the trail's lifetime, widths and emitting switch to the base renderer's fields; the clear
 * count is not described.
 */
#include "engine/render/trail_renderer.h"

#include "engine/reflect/fields.h"

namespace engine {

void TrailRenderer::Describe(Fields& f) {
  Renderer::Describe(f);
  f("time", time);
  f("startWidth", startWidth);
  f("endWidth", endWidth);
  f("emitting", emitting);
}

}  // namespace engine
