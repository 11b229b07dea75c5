#include "engine/render/skinned_mesh_renderer.h"

#include "engine/reflect/fields.h"
#include "engine/render/mesh.h"

namespace engine {

void SkinnedMeshRenderer::Describe(Fields& f) {
  Renderer::Describe(f);
  f("sharedMesh", sharedMesh_);
  f("bones", bones);
  f("rootBone", rootBone);
}

}  // namespace engine
