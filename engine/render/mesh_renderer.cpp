#include "engine/render/mesh_renderer.h"

#include "engine/render/mesh_filter.h"

namespace engine {

const Mesh* MeshRenderer::BoundsMesh() const {
  auto* filter = GetComponent<MeshFilter>();
  return filter ? filter->SharedMesh() : nullptr;
}

}  // namespace engine
