/*
 * Lists the bake settings for reflection and makes a corrected copy of them. The copy starts from
 * the current values and each number is then checked against its range, with a warning for every
 * change; the original stays untouched.
 */
#include "engine/navigation/nav_mesh_build_settings.h"

#include <cmath>

#include "engine/log/debug.h"

namespace engine {

void NavMeshBuildSettings::Describe(Fields& f) {
  f("agentRadius", agentRadius);
  f("agentHeight", agentHeight);
  f("maxSlope", maxSlope);
  f("stepHeight", stepHeight);
  f("cellSize", cellSize);
  f("cellHeight", cellHeight);
  f("tileSize", tileSize);
  f("workerCount", workerCount);
}

namespace {

void Clamp(float& value, float lo, float hi, const char* name) {
  // NaN and both infinities become the lower limit, so an infinite maxSlope gives 0, not 60.
  float fixed = std::isfinite(value) ? std::fmin(std::fmax(value, lo), hi) : lo;
  if (fixed != value) {
    Debug::LogWarning("Navigation settings: {0} {1} is out of range, using {2}", name, value, fixed);
    value = fixed;
  }
}

}  // namespace

NavMeshBuildSettings NavMeshBuildSettings::Validated() const {
  NavMeshBuildSettings s = *this;
  Clamp(s.cellSize, 0.05f, 4.0f, "cellSize");
  // Settled before agentHeight, whose lower limit is three of these cells: with cellHeight 1, a
  // height of 2 becomes 3.
  Clamp(s.cellHeight, 0.02f, 4.0f, "cellHeight");
  Clamp(s.agentRadius, 0.05f, 50.0f, "agentRadius");
  // The grid needs a few voxels of clearance to tell floors from ceilings.
  Clamp(s.agentHeight, 3 * s.cellHeight, 100.0f, "agentHeight");
  Clamp(s.maxSlope, 0.0f, 60.0f, "maxSlope");
  // Uses the height already corrected above, so a step always stays below the clearance.
  Clamp(s.stepHeight, 0.0f, s.agentHeight * 0.99f, "stepHeight");
  // Tile-cache layers store their size in a byte.
  int tile = tileSize < 16 ? 16 : tileSize > 255 ? 255 : tileSize;
  if (tile != tileSize) {
    Debug::LogWarning("Navigation settings: tileSize {0} is out of range, using {1}", tileSize, tile);
    s.tileSize = tile;
  }
  int workers = workerCount < 0 ? 0 : workerCount > 64 ? 64 : workerCount;
  if (workers != workerCount) {
    Debug::LogWarning("Navigation settings: workerCount {0} is out of range, using {1}", workerCount, workers);
    s.workerCount = workers;
  }
  return s;
}

}  // namespace engine
