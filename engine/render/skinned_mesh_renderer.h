#pragma once
// A renderer with its own mesh and the bone transforms that would deform it (ropes, characters).
// Headless, the bones are only kept; bounds come from the mesh under the object's transform.
#include <vector>

#include "engine/object/ref.h"
#include "engine/object/transform.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace engine {

class SkinnedMeshRenderer final : public Renderer {
 public:
  Mesh* SharedMesh() const { return sharedMesh_.Get(); }
  void SetSharedMesh(Mesh* mesh) { sharedMesh_ = mesh; }
  const std::vector<Ref<Transform>>& Bones() const { return bones; }
  void SetBones(std::vector<Ref<Transform>> list) { bones = std::move(list); }

  void Describe(Fields& f) override;

  std::vector<Ref<Transform>> bones;
  Ref<Transform> rootBone;

 protected:
  const Mesh* BoundsMesh() const override { return sharedMesh_.Get(); }
  bool HasGeometry() const override { return BoundsMesh() != nullptr; }

 private:
  Ref<Mesh> sharedMesh_;
};

}  // namespace engine
