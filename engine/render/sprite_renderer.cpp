/*
 * Adds the tint and the flip switches after the fields of the base renderer.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/reflect/fields.h"

namespace engine {

void SpriteRenderer::Describe(Fields& f) {
  Renderer::Describe(f);
  f("color", color);
  f("flipX", flipX);
  f("flipY", flipY);
}

}  // namespace engine
