/*
 * Measures a path by adding up its segments; fewer than two corners give 0.
 */
#include "engine/navigation/nav_mesh_path.h"

namespace engine {

float NavMeshPath::Length() const {
  float length = 0;
  for (size_t i = 1; i < corners.size(); ++i) length += Vector3::Distance(corners[i - 1], corners[i]);
  return length;
}

}  // namespace engine
