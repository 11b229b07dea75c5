#pragma once
// Holds the mesh of an object for its mesh renderer.
#include <memory>

#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/render/mesh.h"

namespace engine {

class MeshFilter final : public Component {
 public:
  /// Null also once the mesh was destroyed.
  Mesh* SharedMesh() const { return sharedMesh_.Get(); }
  void SetSharedMesh(Mesh* mesh) { sharedMesh_ = mesh; }
  /// This object's own copy of the shared mesh, made on first access ("<name> Instance") and
  /// owned by the filter; deforming it leaves the asset and other objects alone. Null without a mesh.
  Mesh* mesh();
  void SetMesh(Mesh* mesh) { sharedMesh_ = mesh; }

  void Describe(Fields& f) override;

 private:
  Ref<Mesh> sharedMesh_;
  std::unique_ptr<Mesh> ownMesh_;
};

}  // namespace engine
