#pragma once
// The vertices a graphic hands to drawing when its mesh is rebuilt, readable headless: a graphic
// fills a VertexHelper in OnPopulateMesh (a quad of its rectangle by default), and what it filled
// is kept on the graphic until its vertices are marked dirty again.
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {

struct UIVertex {
  /// In the element's own space (origin at its pivot).
  Vector3 position;
  Vector3 normal;
  Color color;
  Vector2 uv0;
};

class VertexHelper {
 public:
  void Clear() {
    vertices_.clear();
    indices_.clear();
  }
  int CurrentVertCount() const { return static_cast<int>(vertices_.size()); }
  int CurrentIndexCount() const { return static_cast<int>(indices_.size()); }
  void AddVert(const UIVertex& v) { vertices_.push_back(v); }
  void AddVert(const Vector3& position, const Color& color, const Vector2& uv0) {
    vertices_.push_back({position, Vector3(0, 0, -1), color, uv0});
  }
  void AddTriangle(int a, int b, int c) { indices_.insert(indices_.end(), {a, b, c}); }
  const std::vector<UIVertex>& Vertices() const { return vertices_; }
  const std::vector<int>& Indices() const { return indices_; }

 private:
  std::vector<UIVertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace engine
