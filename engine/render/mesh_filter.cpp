#include "engine/render/mesh_filter.h"

#include "engine/reflect/fields.h"

namespace engine {

Mesh* MeshFilter::mesh() {
  if (!sharedMesh_) return nullptr;
  if (sharedMesh_ == ownMesh_.get()) return sharedMesh_;
  auto copy = std::make_unique<Mesh>(*sharedMesh_);
  copy->SetName(sharedMesh_->Name() + " Instance");
  ownMesh_ = std::move(copy);
  sharedMesh_ = ownMesh_.get();
  return sharedMesh_;
}

void MeshFilter::Describe(Fields& f) {
  Component::Describe(f);
  f("mesh", sharedMesh_);
}

}  // namespace engine
