/*
 * Picks one entry of the renderer's material list by index, turning a missing renderer or a bad
 * index into a warning and null.
 */
#include "ui/emit_renderer.h"

#include "engine/log/debug.h"
#include "engine/render/mesh_renderer.h"

engine::Material* EmitRenderer::material() {
  auto* r = GetComponent<engine::MeshRenderer>();
  if (!r) {
    engine::Debug::LogWarning("EmitRenderer {0} has no MeshRenderer", Name());
    return nullptr;
  }
  std::vector<engine::Material*> list = useSharedMaterial ? r->SharedMaterials() : r->materials();
  // With an empty list even index 0 ends here.
  if (materialIndex < 0 || materialIndex >= static_cast<int>(list.size())) {
    engine::Debug::LogWarning("EmitRenderer {0} has no material {1}", Name(), materialIndex);
    return nullptr;
  }
  return list[materialIndex];
}
