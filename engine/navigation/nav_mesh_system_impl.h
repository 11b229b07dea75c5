#pragma once
// Internal to engine/navigation (includes Detour): the state behind NavMeshSystem, shared with
// the agent and obstacle components of this folder.
#include <DetourCrowd.h>
#include <DetourNavMeshQuery.h>
#include <DetourProximityGrid.h>

#include <memory>
#include <vector>

#include "engine/navigation/nav_mesh_system.h"
#include "engine/navigation/tiled_nav_mesh.h"

namespace engine {

class World;

namespace nav {
struct QueryDeleter {
  void operator()(dtNavMeshQuery* p) const { dtFreeNavMeshQuery(p); }
};
struct CrowdDeleter {
  void operator()(dtCrowd* p) const { dtFreeCrowd(p); }
};
struct GridDeleter {
  void operator()(dtProximityGrid* p) const { dtFreeProximityGrid(p); }
};
}  // namespace nav

struct NavMeshSystem::Impl {
  explicit Impl(World& w) : world(w) {}

  World& world;
  NavMeshBuildSettings settings;
  // Declared before what refers to it, so it goes last.
  std::unique_ptr<nav::TiledNavMesh> mesh;
  std::unique_ptr<dtNavMeshQuery, nav::QueryDeleter> query;
  std::unique_ptr<dtCrowd, nav::CrowdDeleter> crowd;
  /// The area mask of each crowd filter slot; slot 0 admits every area.
  std::vector<int> filterMasks;
  /// The mesh came from the physics world's static geometry (a scene load).
  bool fromPhysics = false;
  /// Made after its scene loaded: bake from the physics world at first need.
  bool lateBake = true;
  /// The highest avoidance level an agent gets.
  int avoidanceQuality = 4;
  bool filterSlotsWarned = false;
  bool obstaclesWarned = false;
  std::vector<NavMeshAgent*> agents;
  std::vector<NavMeshObstacle*> obstacles;
  std::vector<OffMeshLink*> links;
  unsigned int nextLinkId = 1;
  float areaCosts[16] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};

  /// Where a link's ends are wanted now; false when it should not be in the mesh.
  bool WantedLink(OffMeshLink& link, nav::LinkSpec& spec) const;
  /// The links of the mesh as Detour gets them, taken from the links' current state.
  std::vector<nav::LinkSpec> TakeLinks();
  void SyncLinks();
  OffMeshLink* LinkById(unsigned int id) const;
  /// An agent the crowd put on a link: the system takes its crossing over.
  void StartLink(NavMeshAgent& agent);
  void Traverse(NavMeshAgent& agent, float deltaTime);
  /// Puts the agent at the link's end, walking its path again.
  void FinishLink(NavMeshAgent& agent);
  void ClearLink(NavMeshAgent& agent);

  void SetMesh(std::unique_ptr<nav::TiledNavMesh> mesh);
  dtQueryFilter Filter(int areaMask) const;
  void ApplyCosts(dtQueryFilter& filter) const;
  int FilterSlot(int areaMask);
  /// The nearest polygon and point within the half extents; false when none.
  bool FindNearest(const Vector3& p, const float* halfExtents, const dtQueryFilter& filter, dtPolyRef& ref,
                   Vector3& nearest) const;

  const dtCrowdAgent* CrowdAgent(const NavMeshAgent& agent) const;
  dtCrowdAgentParams ParamsOf(NavMeshAgent& agent);
  /// Puts the agent on the mesh at the point nearest position (adding it to the crowd when it is not in it);
  /// false when no mesh point is near.
  bool Place(NavMeshAgent& agent, const Vector3& position);
  void RemoveFromCrowd(NavMeshAgent& agent);
  /// Sends the agent's crowd entry to its destination; false when the destination is off the mesh.
  bool RequestDestination(NavMeshAgent& agent, const Vector3& target);
  void Follow(NavMeshAgent& agent);
  void Publish(NavMeshAgent& agent, float deltaTime);
  bool Pending(const NavMeshAgent& agent) const;
  float RemainingDistance(const NavMeshAgent& agent) const;
  void MoveSimulated(NavMeshAgent& agent, const Vector3& position);

  /// Carving and avoidance of every obstacle; deltaTime tells how long obstacles stood still.
  void UpdateObstacles(float deltaTime);
  /// Places the avoidance circles of every avoided obstacle, in the crowd only near agents.
  void SyncAllProxies(float deltaTime);
  void SyncProxies(NavMeshObstacle& obstacle, float deltaTime);
  void RemoveProxies(NavMeshObstacle& obstacle);
  /// An agent (not a circle) could see a circle at p this frame; near keeps a circle in a little longer.
  bool AgentNear(const Vector3& p, bool near);

  /// The agents' reach, refilled each frame before the circles are placed.
  std::unique_ptr<dtProximityGrid, nav::GridDeleter> agentReach;
  /// The grid lost agents (pool full): every circle counts as near.
  bool agentReachFull = false;
};

}  // namespace engine
