/*
 * Tints the renderer's own copy of one material slot, so other users of the shared material keep
 * their colour; a missing renderer, slot or material is skipped.
 */
#include "car_model/renderer_holder.h"

#include "car_model/material_painter.h"

void CarChasisRenderer::SetMaterialColor(const engine::Color& color) {
  engine::Renderer* renderer = Renderer();
  if (!renderer) return;
  std::vector<engine::Material*> own = renderer->materials();
  if (materialIndex < 0 || materialIndex >= static_cast<int>(own.size()) || !own[materialIndex]) return;
  MaterialPainter::ApplyTint(own[materialIndex], color);
}
