#pragma once
// A static triangle mesh (roads, terrain, buildings): vertices in the object's space and three
// vertex indices per triangle. Set in a scene file or in code with SetMesh.
#include <cstdint>
#include <vector>

#include "engine/physics/collider.h"

namespace engine {

class MeshCollider : public Collider {
 public:
  std::vector<Vector3> vertices;
  std::vector<int> triangles;

  /// Replaces the mesh; the world rebuilds it before the next step or query.
  void SetMesh(std::vector<Vector3> meshVertices, std::vector<int> meshTriangles);
  /// Call after editing vertices or triangles in place.
  void MarkMeshChanged() { ++meshVersion_; }

  ColliderShape Shape() override;
  void Describe(Fields& f) override;

 private:
  std::uint64_t meshVersion_ = 0;
};

}  // namespace engine
