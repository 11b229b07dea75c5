/*
 * Hands out an object's mesh, swapping the shared one for an owned copy on first access.
 */
#include "engine/render/mesh_filter.h"

#include "engine/reflect/fields.h"

namespace engine {

Mesh* MeshFilter::mesh() {
  Mesh* shared = sharedMesh_.Get();
  // After the first call the shared mesh is the owned copy, so it is returned again. Setting
  // another mesh makes the next call copy that one and free the old copy.
  if (!shared || shared == ownMesh_.get()) return shared;
  auto copy = std::make_unique<Mesh>(*shared);
  copy->SetName(shared->Name() + " Instance");
  ownMesh_ = std::move(copy);
  sharedMesh_.Reset(ownMesh_.get());
  return ownMesh_.get();
}

void MeshFilter::Describe(Fields& f) {
  Component::Describe(f);
  Mesh* shared = sharedMesh_.Get();
  f("mesh", shared);
  if (f.IsReading()) sharedMesh_.Reset(shared);
}

}  // namespace engine
