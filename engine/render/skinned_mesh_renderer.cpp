/*
 * Describes the skinned renderer's fields; the mesh passes through a raw pointer that goes back
 * into the private reference only when reading.
 */
#include "engine/render/skinned_mesh_renderer.h"

#include "engine/reflect/fields.h"
#include "engine/render/mesh.h"

namespace engine {

void SkinnedMeshRenderer::Describe(Fields& f) {
  Renderer::Describe(f);
  Mesh* shared = sharedMesh_.Get();
  f("sharedMesh", shared);
  if (f.IsReading()) sharedMesh_.Reset(shared);
  f("bones", bones);
  f("rootBone", rootBone);
}

}  // namespace engine
