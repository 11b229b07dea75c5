/*
 * Supplies collision triangles from a shared mesh or, without one, from the collider's own lists.
 * Edits raise meshVersion_ and report a settings change; Shape then refreshes its copy if needed
 * and returns pointers with a version number for spotting changes. The pointers refer to members,
 * so they must not outlive this collider.
 */
#include "engine/physics/mesh_collider.h"

#include "engine/reflect/fields.h"

namespace engine {

void MeshCollider::SetMesh(std::vector<Vector3> meshVertices, std::vector<int> meshTriangles) {
  vertices = std::move(meshVertices);
  triangles = std::move(meshTriangles);
  ++meshVersion_;
  SettingsChanged();
}

void MeshCollider::SetSharedMesh(Mesh* mesh) {
  sharedMesh_ = mesh;
  ++meshVersion_;
  SettingsChanged();
}

ColliderShape MeshCollider::Shape() {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Mesh;
  s.vertices = &vertices;
  s.triangles = &triangles;
  if (const Mesh* mesh = SharedMesh()) {
    // MarkMeshChanged raises meshVersion_ past copiedVersion_, so edits that keep the address and
    // count are copied too.
    if (mesh != copiedMesh_ || mesh->Vertices().data() != copiedData_ || mesh->vertexCount() != copiedCount_ ||
        meshVersion_ != copiedVersion_) {
      meshVertices_ = mesh->Vertices();
      meshTriangles_ = mesh->Triangles();
      copiedMesh_ = mesh;
      copiedData_ = mesh->Vertices().data();
      copiedCount_ = mesh->vertexCount();
      // Raising both together announces the new copy once: 4 becomes 5 in each, and the next call
      // finds them equal.
      copiedVersion_ = ++meshVersion_;
    }
    s.vertices = &meshVertices_;
    s.triangles = &meshTriangles_;
  } else if (copiedMesh_) {
    copiedMesh_ = nullptr;  // the mesh went away: back to the own lists
    ++meshVersion_;
  }
  // Sizes count too: a resize in place without MarkMeshChanged still rebuilds.
  s.meshVersion = meshVersion_ * 1000003u + vertices.size() * 31u + triangles.size();
  return s;
}

void MeshCollider::Describe(Fields& f) {
  Collider::Describe(f);
  Mesh* mesh = sharedMesh_.Get();
  f("sharedMesh", mesh);
  // The field was loaded into a local pointer, so the reference must be set from it.
  if (f.IsReading()) sharedMesh_.Reset(mesh);
  f("vertices", vertices);
  f("triangles", triangles);
  if (f.IsReading()) ++meshVersion_;
}

}  // namespace engine
