#pragma once
// Static navigation queries on the current world's navigation mesh (see NavMeshSystem).
// Area masks: bit i admits polygons of area i; bake input without areas is all area 0.
#include <vector>

#include "engine/math/vector3.h"
#include "engine/navigation/nav_mesh_build_settings.h"
#include "engine/navigation/nav_mesh_hit.h"
#include "engine/navigation/nav_mesh_path.h"

namespace engine {

class NavMesh {
 public:
  static constexpr int AllAreas = -1;
  /// Areas a polygon may have (0 .. MaxAreas - 1).
  static constexpr int MaxAreas = 16;

  /// Bakes the current world's navigation mesh from triangles (three vertex indices each,
  /// wound so that Cross(b - a, c - a) points out of the walkable side, as the engine's meshes are).
  /// Bad input is logged and skipped; false when nothing could be built.
  static bool Bake(const std::vector<Vector3>& vertices, const std::vector<int>& triangles,
                   const NavMeshBuildSettings& settings);
  /// As above with an area (0 .. MaxAreas - 1) for each triangle.
  static bool Bake(const std::vector<Vector3>& vertices, const std::vector<int>& triangles,
                   const std::vector<int>& triangleAreas, const NavMeshBuildSettings& settings);

  /// The nearest point of the mesh within maxDistance of source; false (hit reset) when none.
  static bool SamplePosition(const Vector3& source, NavMeshHit& hit, float maxDistance, int areaMask);
  /// The path between two points on the mesh; true when a complete or partial path was found.
  static bool CalculatePath(const Vector3& source, const Vector3& target, int areaMask, NavMeshPath& path);
  /// Cost per metre of an area for every path and agent (see NavMeshSystem::SetAreaCost).
  static void SetAreaCost(int area, float cost);
  static float GetAreaCost(int area);
  /// The mask bit of an area (0 for one out of range).
  static constexpr int AreaMask(int area) { return area >= 0 && area < MaxAreas ? 1 << area : 0; }

  /// Walks the mesh surface from source towards target; true when an edge stops it first
  /// (the hit holds where), false when target is reached or source is off the mesh (hit.hit false).
  static bool Raycast(const Vector3& source, const Vector3& target, NavMeshHit& hit, int areaMask);
};

}  // namespace engine
