/*
 * Holds mesh arrays and checks triangle lists before they are stored. Indices are tested against
 * the vertices present at that moment, so vertices have to be set before triangles. Bounds are
 * stored, not derived on request: setting triangles refreshes them by default, setting vertices
 * does not. Describe follows the same order when reading: vertices first, then per-vertex lists,
 * then triangles, with bounds once at the end.
 */
#include "engine/render/mesh.h"

#include "engine/log/debug.h"
#include "engine/reflect/fields.h"

namespace engine {

Mesh::Mesh(const Mesh& o)
    : Asset(),
      vertices_(o.vertices_),
      normals_(o.normals_),
      tangents_(o.tangents_),
      uv_(o.uv_),
      uv2_(o.uv2_),
      colors_(o.colors_),
      submeshes_(o.submeshes_),
      bounds_(o.bounds_) {
  name_ = o.Name();
}

std::vector<int> Mesh::Triangles() const {
  std::vector<int> out;
  for (auto& s : submeshes_) out.insert(out.end(), s.begin(), s.end());
  return out;
}

std::vector<int> Mesh::GetTriangles(int submesh) const {
  if (submesh < 0 || submesh >= subMeshCount()) {
    Debug::LogError("Mesh {0}: no sub-mesh {1}", Name(), submesh);
    return {};
  }
  return submeshes_[submesh];
}

bool Mesh::ValidTriangles(const std::vector<int>& t) const {
  // Three indices make one triangle, so a list of 4 is refused as a whole instead of being cut to
  // 3.
  if (t.size() % 3 != 0) {
    Debug::LogError("Mesh {0}: {1} triangle indices is not a multiple of 3", Name(), t.size());
    return false;
  }
  for (int i : t)
    if (i < 0 || i >= vertexCount()) {
      Debug::LogError("Mesh {0}: triangle index {1} is outside the {2} vertices", Name(), i, vertexCount());
      return false;
    }
  return true;
}

void Mesh::SetTriangles(std::vector<int> triangles, int submesh, bool calculateBounds) {
  if (submesh < 0 || submesh >= subMeshCount()) {
    Debug::LogError("Mesh {0}: no sub-mesh {1}", Name(), submesh);
    return;
  }
  // A refused list leaves the sub-mesh's earlier triangles and the bounds untouched.
  if (!ValidTriangles(triangles)) return;
  submeshes_[submesh] = std::move(triangles);
  if (calculateBounds) RecalculateBounds();
}

void Mesh::SetSubMeshCount(int count) { submeshes_.resize(count < 1 ? 1 : count); }

void Mesh::RecalculateBounds() {
  if (vertices_.empty()) {
    bounds_ = Bounds();
    return;
  }
  // Starting from the first vertex instead of zero keeps the origin out of the box: x values 5 and
  // 7 give 5 to 7, not 0 to 7.
  Vector3 lo = vertices_[0], hi = vertices_[0];
  for (auto& v : vertices_) {
    lo = Vector3::Min(lo, v);
    hi = Vector3::Max(hi, v);
  }
  bounds_.SetMinMax(lo, hi);
}

void Mesh::RecalculateNormals() {
  std::vector<Vector3> n(vertices_.size());
  for (auto& s : submeshes_)
    for (size_t i = 0; i + 2 < s.size(); i += 3) {
      const Vector3& a = vertices_[s[i]];
      const Vector3& b = vertices_[s[i + 1]];
      const Vector3& c = vertices_[s[i + 2]];
      // Clockwise triangles face the viewer in a left-handed frame.
      Vector3 face = Vector3::Cross(b - a, c - a);
      // The cross product is as long as twice the triangle's area, so adding it without
      // normalising gives larger faces more weight. Legs of 2 and 1 at a right angle add a vector
      // of length 2.
      n[s[i]] += face;
      n[s[i + 1]] += face;
      n[s[i + 2]] += face;
    }
  for (auto& v : n) v = v.normalized();
  normals_ = std::move(n);
}

void Mesh::Clear() {
  vertices_.clear();
  normals_.clear();
  tangents_.clear();
  uv_.clear();
  uv2_.clear();
  colors_.clear();
  // One empty sub-mesh stays, as in a new mesh, so index 0 remains valid.
  submeshes_.assign(1, {});
  bounds_ = Bounds();
}

void Mesh::Describe(Fields& f) {
  f("vertices", vertices_);
  f("normals", normals_);
  f("uv", uv_);
  f("colors", colors_);
  if (f.IsWriting()) {
    // A single sub-mesh is written as a flat "triangles" list and several as "submeshes"; the
    // reading branch below accepts both.
    if (submeshes_.size() == 1) {
      f("triangles", submeshes_[0]);
    } else {
      f("submeshes", submeshes_);
    }
    return;
  }
  // A file's per-vertex lists must match its vertices; a mismatched list is dropped.
  auto check = [&](auto& list, const char* what) {
    if (!list.empty() && list.size() != vertices_.size()) {
      Debug::LogError("Mesh {0}: {1} {2} for {3} vertices; ignored", Name(), list.size(), what, vertices_.size());
      list.clear();
    }
  };
  check(normals_, "normals");
  check(uv_, "uv");
  check(colors_, "colors");
  std::vector<std::vector<int>> subs;
  if (f.Has("submeshes")) {
    f("submeshes", subs);
  } else {
    subs.emplace_back();
    f("triangles", subs[0]);
  }
  // The count is set before the lists, because SetTriangles refuses an index beyond it. An empty
  // "submeshes" list still leaves one empty sub-mesh.
  SetSubMeshCount(static_cast<int>(subs.size()));
  // Passing false skips the bounds for each list; one pass after the loop covers them all, even
  // when a list was refused.
  for (size_t i = 0; i < subs.size(); ++i) SetTriangles(std::move(subs[i]), static_cast<int>(i), false);
  RecalculateBounds();
}

}  // namespace engine
