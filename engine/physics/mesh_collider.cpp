#include "engine/physics/mesh_collider.h"

#include "engine/reflect/fields.h"

namespace engine {

void MeshCollider::SetMesh(std::vector<Vector3> meshVertices, std::vector<int> meshTriangles) {
  vertices = std::move(meshVertices);
  triangles = std::move(meshTriangles);
  ++meshVersion_;
}

ColliderShape MeshCollider::Shape() {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Mesh;
  s.vertices = &vertices;
  s.triangles = &triangles;
  // Sizes count too: a resize in place without MarkMeshChanged still rebuilds.
  s.meshVersion = meshVersion_ * 1000003u + vertices.size() * 31u + triangles.size();
  return s;
}

void MeshCollider::Describe(Fields& f) {
  Collider::Describe(f);
  f("vertices", vertices);
  f("triangles", triangles);
  if (f.IsReading()) ++meshVersion_;
}

}  // namespace engine
