#pragma once
// A shape that agents must go around. When carving it cuts a hole, widened by the agents' radius,
// into the navigation mesh, so paths are planned around it; the hole follows the object once it
// has moved more than carvingMoveThreshold. A non-carving obstacle leaves the mesh alone.
#include <cstdint>
#include <vector>

#include "engine/math/vector3.h"
#include "engine/object/behaviour.h"

namespace engine {

class NavMeshSystem;

enum class NavMeshObstacleShape { Capsule = 0, Box = 1 };

class NavMeshObstacle : public Behaviour {
 public:
  NavMeshObstacleShape shape = NavMeshObstacleShape::Capsule;
  /// Centre of the shape in the object's local space.
  Vector3 center;
  /// Box size in the object's local space.
  Vector3 size{1, 1, 1};
  /// Capsule radius and height.
  float radius = 0.5f;
  float height = 2.0f;
  bool carving = false;
  /// Metres the object moves before the hole is cut again.
  float carvingMoveThreshold = 0.1f;

  ~NavMeshObstacle() override;
  void Describe(Fields& f) override;
  void OnEnable() override;
  void OnDisable() override;

  /// The hole is in the mesh (or queued to be cut).
  bool IsCarved() const { return !carveRefs_.empty(); }

 private:
  friend class NavMeshSystem;
  NavMeshSystem* system_ = nullptr;
  // A large box is cut as several pieces: the library cuts one piece into at most 8 tiles.
  std::vector<std::uint32_t> carveRefs_;
  // What the current hole was cut from.
  NavMeshObstacleShape carvedShape_ = NavMeshObstacleShape::Capsule;
  Vector3 carvedPosition_;
  Vector3 carvedExtents_;
  float carvedYaw_ = 0;
};

}  // namespace engine
