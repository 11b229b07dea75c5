#pragma once
// Bake input for the navigation tests and benchmark: floors and boxes as triangles.
#include <vector>

#include "engine/math/vector3.h"

namespace engine::nav_test {

struct Geometry {
  std::vector<Vector3> vertices;
  std::vector<int> triangles;
  std::vector<int> areas;

  /// A floor at height y over [x0, x1] x [z0, z1], facing up.
  void AddFloor(float x0, float z0, float x1, float z1, int area = 0, float y = 0) {
    int b = static_cast<int>(vertices.size());
    vertices.insert(vertices.end(), {Vector3(x0, y, z0), Vector3(x0, y, z1), Vector3(x1, y, z1), Vector3(x1, y, z0)});
    triangles.insert(triangles.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
    areas.insert(areas.end(), {area, area});
  }

  /// An axis-aligned box, faces outwards.
  void AddBox(const Vector3& center, const Vector3& size, int area = 0) {
    Vector3 h = size * 0.5f;
    int b = static_cast<int>(vertices.size());
    for (int i = 0; i < 8; ++i)
      vertices.push_back(center + Vector3(i & 1 ? h.x : -h.x, i & 2 ? h.y : -h.y, i & 4 ? h.z : -h.z));
    // Corner i has x from bit 0, y from bit 1, z from bit 2.
    const int faces[6][4] = {{2, 6, 7, 3}, {0, 1, 5, 4}, {0, 4, 6, 2}, {1, 3, 7, 5}, {0, 2, 3, 1}, {4, 5, 7, 6}};
    for (auto& f : faces) {
      triangles.insert(triangles.end(), {b + f[0], b + f[1], b + f[2], b + f[0], b + f[2], b + f[3]});
      areas.insert(areas.end(), {area, area});
    }
  }
};

}  // namespace engine::nav_test
