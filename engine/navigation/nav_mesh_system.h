#pragma once
// The world's navigation: a tiled navigation mesh (a tile cache, so obstacles can carve at run
// time), the crowd that moves every NavMeshAgent, and the queries behind NavMesh. Every frame,
// before the behaviours' Update, it applies obstacle changes and steps the crowd. When a scene
// has loaded it rebakes from the static geometry of the physics world; a system first used after
// that (agents spawned later) bakes from it at its first frame or query; each static collider's
// triangles get the area of its NavMeshModifier. Off-mesh links join the mesh at the bake and, when
// added, moved or changed later, at the next frame (only the tiles holding them are rebuilt).
// Agents that reach a link stop being steered by the crowd: the system moves them over it, or
// holds them at its start without autoTraverseOffMeshLink, until it is done or completed.
#include <memory>
#include <vector>

#include "engine/math/vector3.h"
#include "engine/navigation/nav_mesh_build_settings.h"
#include "engine/navigation/nav_mesh_hit.h"
#include "engine/navigation/nav_mesh_path.h"
#include "engine/runtime/world_system.h"

namespace engine {

class NavMeshAgent;
class NavMeshObstacle;
class OffMeshLink;
enum class ObstacleAvoidanceType;

class NavMeshSystem : public WorldSystem {
 public:
  explicit NavMeshSystem(World& world);
  ~NavMeshSystem() override;

  /// After physics has placed this frame's bodies.
  int Order() const override { return 100; }
  void PreUpdate(float deltaTime) override;
  void SceneLoaded(SceneData& scene) override;

  /// Replaces the mesh with one baked from the triangles (see NavMesh::Bake); every agent is placed
  /// again and obstacles carve the new mesh. Empty triangleAreas means area 0 everywhere.
  bool Bake(const std::vector<Vector3>& vertices, const std::vector<int>& triangles,
            const std::vector<int>& triangleAreas, const NavMeshBuildSettings& settings);
  /// Rebakes from the physics world's static geometry with the shipped settings.
  bool BakeFromPhysics();
  /// Bakes from the physics world once when nothing has baked yet (see above).
  void EnsureBaked();
  /// Drops the mesh; agents go off it.
  void Clear();
  bool HasNavMesh() const;
  /// The validated settings of the current mesh.
  const NavMeshBuildSettings& BuildSettings() const;
  /// Tiles (layers included) and polygons of the current mesh.
  int TileCount() const;
  int PolygonCount() const;

  bool SamplePosition(const Vector3& source, NavMeshHit& hit, float maxDistance, int areaMask) const;
  bool CalculatePath(const Vector3& source, const Vector3& target, int areaMask, NavMeshPath& path) const;
  bool Raycast(const Vector3& source, const Vector3& target, NavMeshHit& hit, int areaMask) const;

  /// Applies carving changes now (also done at the start of PreUpdate).
  void UpdateObstacles();
  /// Applies link changes now (also done at the start of PreUpdate).
  void UpdateLinks();

  /// Cost per metre of walking an area (1 unless set; the shipped settings may set them); paths
  /// prefer cheaper areas. Out-of-range areas and costs below 1 are refused with a warning.
  void SetAreaCost(int area, float cost);
  float GetAreaCost(int area) const;

  /// The best avoidance the crowd gives any agent (NavigationSettings' avoidanceQuality at first;
  /// applies from the next crowd step).
  ObstacleAvoidanceType AvoidanceQuality() const;
  void SetAvoidanceQuality(ObstacleAvoidanceType quality);

  // Used by the components.
  void AddAgent(NavMeshAgent& agent);
  void RemoveAgent(NavMeshAgent& agent);
  void AddObstacle(NavMeshObstacle& obstacle);
  void RemoveObstacle(NavMeshObstacle& obstacle);
  void AddLink(OffMeshLink& link);
  void RemoveLink(OffMeshLink& link);

  struct Impl;
  Impl& impl() { return *impl_; }

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
