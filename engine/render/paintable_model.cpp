/*
 * Supplies the geometry for painting: it finds the mesh through the object's MeshFilter and
 * converts its vertices and normals to world space, keeping their order so that mesh indices still
 * apply.
 */
#include "engine/render/paintable_model.h"

#include <algorithm>

#include "engine/object/transform.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/paintable_texture.h"

namespace engine {

const Mesh* PaintableModel::PaintMesh() const {
  auto* filter = GetComponent<MeshFilter>();
  return filter ? filter->SharedMesh() : nullptr;
}

int PaintableModel::GetSubmesh(const PaintableTexture& texture) const {
  const Mesh* mesh = PaintMesh();
  if (!mesh) return 0;
  // With two sub-meshes, index 5 gives 1 and index -1 gives 0.
  return std::clamp(texture.materialIndex, 0, mesh->subMeshCount() - 1);
}

PaintableModel::WorldGeometry PaintableModel::ToWorld() const {
  WorldGeometry out;
  const Mesh* mesh = PaintMesh();
  if (!mesh) return out;
  const Matrix4x4& m = transform().LocalToWorldMatrix();
  out.positions.reserve(mesh->Vertices().size());
  for (const Vector3& v : mesh->Vertices()) out.positions.push_back(m.MultiplyPoint3x4(v));
  out.normals.reserve(mesh->Normals().size());
  // Normalised again because the transform's scale changes the length.
  for (const Vector3& n : mesh->Normals()) out.normals.push_back(m.MultiplyVector(n).normalized());
  return out;
}

}  // namespace engine
