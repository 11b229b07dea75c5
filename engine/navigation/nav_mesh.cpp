/*
 * Forwards the static navigation calls to the NavMeshSystem of whichever world is current, so
 * results depend on the world at the time of the call. Path, sampling and ray queries go through
 * Baked, which calls EnsureBaked first, while baking and area costs reach the system directly.
 */
#include "engine/navigation/nav_mesh.h"

#include "engine/navigation/nav_mesh_system.h"
#include "engine/runtime/world.h"

namespace engine {

namespace {
NavMeshSystem& System() { return World::Current().GetSystem<NavMeshSystem>(); }
NavMeshSystem& Baked() {
  NavMeshSystem& s = System();
  s.EnsureBaked();
  return s;
}
}  // namespace

bool NavMesh::Bake(const std::vector<Vector3>& vertices, const std::vector<int>& triangles,
                   const NavMeshBuildSettings& settings) {
  // No area list is passed, which puts all triangles in area 0.
  return System().Bake(vertices, triangles, {}, settings);
}

bool NavMesh::Bake(const std::vector<Vector3>& vertices, const std::vector<int>& triangles,
                   const std::vector<int>& triangleAreas, const NavMeshBuildSettings& settings) {
  return System().Bake(vertices, triangles, triangleAreas, settings);
}

bool NavMesh::SamplePosition(const Vector3& source, NavMeshHit& hit, float maxDistance, int areaMask) {
  return Baked().SamplePosition(source, hit, maxDistance, areaMask);
}

bool NavMesh::CalculatePath(const Vector3& source, const Vector3& target, int areaMask, NavMeshPath& path) {
  return Baked().CalculatePath(source, target, areaMask, path);
}

// Uses System, not Baked: no EnsureBaked call is made for costs.
void NavMesh::SetAreaCost(int area, float cost) { System().SetAreaCost(area, cost); }

float NavMesh::GetAreaCost(int area) { return System().GetAreaCost(area); }

bool NavMesh::Raycast(const Vector3& source, const Vector3& target, NavMeshHit& hit, int areaMask) {
  return Baked().Raycast(source, target, hit, areaMask);
}

}  // namespace engine
