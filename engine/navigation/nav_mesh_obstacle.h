#pragma once
// A shape that agents must go around. When carving it cuts a hole, widened by the agents' radius,
// into the navigation mesh, so paths are planned around it; the hole follows the object once it
// has moved more than carvingMoveThreshold (with carveOnlyStationary, once it has stood still for
// carvingTimeToStationary). An obstacle that does not carve (or is moving) leaves the mesh alone
// and is steered around by the agents' avoidance instead.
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
  /// Metres the object moves before the hole is cut again (and before it counts as moving).
  float carvingMoveThreshold = 0.1f;
  /// Seconds the object must stand still before it carves, when carveOnlyStationary is set.
  float carvingTimeToStationary = 0.5f;
  /// Carve only while standing still; a moving obstacle is avoided like an agent.
  bool carveOnlyStationary = true;

  ~NavMeshObstacle() override;
  void Describe(Fields& f) override;
  void OnEnable() override;
  void OnDisable() override;

  /// The hole is in the mesh.
  bool IsCarved() const { return !carveRefs_.empty(); }
  /// The obstacle takes part in the agents' avoidance (not carving, or moving).
  bool IsAvoided() const { return avoided_; }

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
  // Where it last stood still, and for how long.
  bool tracked_ = false;
  Vector3 stillPosition_;
  float stillYaw_ = 0;
  float stillTime_ = 0;
  // The shape takes part in the agents' avoidance, as a row of circles. A circle is a crowd
  // entry (its index in proxies_) only while an agent is near enough to see it, -1 otherwise:
  // far entries would cost the crowd a full agent's update each and change nothing.
  bool avoided_ = false;
  std::vector<int> proxies_;
  std::vector<Vector3> proxyPositions_;
};

}  // namespace engine
