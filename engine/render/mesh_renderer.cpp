/*
 * Supplies the filter's shared mesh for bounds, repeating the component lookup while no filter is
 * held.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/render/mesh_filter.h"

namespace engine {

const Mesh* MeshRenderer::BoundsMesh() const {
  if (!filter_) filter_.Reset(GetComponent<MeshFilter>());
  return filter_ ? filter_->SharedMesh() : nullptr;
}

}  // namespace engine
