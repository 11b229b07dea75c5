#pragma once
// A static triangle mesh (roads, terrain, buildings): a shared Mesh asset, or vertices in the
// object's space and three vertex indices per triangle given in a scene file or with SetMesh.
#include <cstdint>
#include <vector>

#include "engine/object/ref.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh.h"

namespace engine {

class MeshCollider : public Collider {
 public:
  std::vector<Vector3> vertices;
  std::vector<int> triangles;

  /// Replaces the mesh; the world rebuilds it before the next step or query.
  void SetMesh(std::vector<Vector3> meshVertices, std::vector<int> meshTriangles);
  /// Call after editing vertices or triangles (or the shared mesh's) in place.
  void MarkMeshChanged() {
    ++meshVersion_;
    SettingsChanged();
  }

  /// When set, the collider takes its triangles from this mesh instead of its own lists.
  /// Null also once the mesh was destroyed.
  Mesh* SharedMesh() const { return sharedMesh_.Get(); }
  void SetSharedMesh(Mesh* mesh);

  ColliderShape Shape() override;
  void Describe(Fields& f) override;

 private:
  std::uint64_t meshVersion_ = 0;
  Ref<Mesh> sharedMesh_;
  // A copy of the shared mesh's triangles, refreshed when the mesh is replaced or changes size.
  std::vector<Vector3> meshVertices_;
  std::vector<int> meshTriangles_;
  const Mesh* copiedMesh_ = nullptr;
  const Vector3* copiedData_ = nullptr;
  int copiedCount_ = -1;
  std::uint64_t copiedVersion_ = ~0ull;
};

}  // namespace engine
