#pragma once
// Geometry kept on the CPU: vertices, normals, uv, colours and triangle lists per sub-mesh, with
// local bounds. Deformed in place by the game (rims, dents), so a per-object copy is cheap to make.
//
// As an asset, data/Resources/<name>.json describes it:
//   {"vertices": [[0,0,0], [1,0,0], [0,1,0]], "normals": [...], "uv": [[0,0], ...],
//    "triangles": [0, 1, 2], "submeshes": [[0, 1, 2], [...]]}
// "submeshes" replaces "triangles" when given. Bounds are computed on load.
#include <vector>

#include "engine/assets/asset.h"
#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/math/vector4.h"
#include "engine/math/bounds.h"

namespace engine {

class Mesh final : public Asset {
 public:
  Mesh() : submeshes_(1) {}
  /// An independent copy of every array (same name).
  Mesh(const Mesh& source);
  Mesh& operator=(const Mesh&) = delete;

  int vertexCount() const { return static_cast<int>(vertices_.size()); }
  const std::vector<Vector3>& Vertices() const { return vertices_; }
  /// Bounds are left as they are (call RecalculateBounds after moving vertices).
  void SetVertices(std::vector<Vector3> vertices) { vertices_ = std::move(vertices); }
  const std::vector<Vector3>& Normals() const { return normals_; }
  void SetNormals(std::vector<Vector3> normals) { normals_ = std::move(normals); }
  const std::vector<Vector4>& Tangents() const { return tangents_; }
  void SetTangents(std::vector<Vector4> tangents) { tangents_ = std::move(tangents); }
  const std::vector<Vector2>& Uv() const { return uv_; }
  void SetUv(std::vector<Vector2> uv) { uv_ = std::move(uv); }
  const std::vector<Vector2>& Uv2() const { return uv2_; }
  void SetUv2(std::vector<Vector2> uv) { uv2_ = std::move(uv); }
  const std::vector<Color>& Colors() const { return colors_; }
  void SetColors(std::vector<Color> colors) { colors_ = std::move(colors); }

  /// Every sub-mesh's triangles, one after another.
  std::vector<int> Triangles() const;
  /// Makes a single sub-mesh of the triangles; recalculates bounds. Indices outside the vertex
  /// list (or a length not a multiple of three) are logged and the triangles are refused.
  void SetTriangles(std::vector<int> triangles) {
    SetSubMeshCount(1);
    SetTriangles(std::move(triangles), 0);
  }
  /// The triangles of one sub-mesh; empty (logged) for a bad index.
  std::vector<int> GetTriangles(int submesh) const;
  void SetTriangles(std::vector<int> triangles, int submesh, bool calculateBounds = true);
  int subMeshCount() const { return static_cast<int>(submeshes_.size()); }
  /// At least one; new sub-meshes are empty, dropped ones lose their triangles.
  void SetSubMeshCount(int count);

  /// Local-space box around the vertices.
  const Bounds& bounds() const { return bounds_; }
  void SetBounds(const Bounds& b) { bounds_ = b; }
  void RecalculateBounds();
  /// Area-weighted vertex normals from the triangles.
  void RecalculateNormals();
  /// Headless meshes are always writable; kept for the game's calls.
  void MarkDynamic() {}
  void Clear();

  void Describe(Fields& f) override;

 private:
  bool ValidTriangles(const std::vector<int>& triangles) const;

  std::vector<Vector3> vertices_;
  std::vector<Vector3> normals_;
  std::vector<Vector4> tangents_;
  std::vector<Vector2> uv_;
  std::vector<Vector2> uv2_;
  std::vector<Color> colors_;
  std::vector<std::vector<int>> submeshes_;
  Bounds bounds_;
};

}  // namespace engine
