#pragma once
// How the navigation mesh is baked: the agent it is made for and the voxel grid it is made on.
#include "engine/reflect/fields.h"

namespace engine {

struct NavMeshBuildSettings {
  /// Metres kept clear of walls; carving obstacles are widened by it too.
  float agentRadius = 0.5f;
  /// Clearance an agent needs under ceilings, metres.
  float agentHeight = 2.0f;
  /// Steepest walkable slope, degrees.
  float maxSlope = 45.0f;
  /// Highest ledge an agent steps up or down, metres.
  float stepHeight = 0.4f;
  /// Horizontal voxel size, metres.
  float cellSize = 0.25f;
  /// Vertical voxel size, metres.
  float cellHeight = 0.2f;
  /// Tile width in voxels; a carving obstacle rebuilds the tiles it touches.
  int tileSize = 64;
  /// Threads that voxelise tiles during a bake; 0 uses the machine's cores (at most 8). The mesh is
  /// the same whatever the count.
  int workerCount = 0;

  void Describe(Fields& f);

  /// A copy with every value brought into its working range; each fix is logged.
  NavMeshBuildSettings Validated() const;
};

}  // namespace engine
