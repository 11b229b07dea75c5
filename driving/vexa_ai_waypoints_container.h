#pragma once
// The path an AI car follows: waypoints in order, optionally closed into a circuit.
#include <vector>

#include "engine/object/behaviour.h"
#include "engine/object/ref.h"

class Vexa_AIWaypointsContainer final : public engine::Behaviour {
 public:
  /// The path returns from the last waypoint to the first.
  bool closeCircle = true;
  std::vector<engine::Ref<engine::Transform>> waypoints;
  /// A waypoint counts as reached within this remaining distance.
  float passDistance = 15;

  float PathDistance() const { return pathDistance_; }
  int Count() const { return static_cast<int>(waypoints.size()); }
  /// The waypoint at index; an index outside the list is logged and answers null.
  engine::Transform* Get(int index) const;
  /// Length of the path through the waypoints (and back to the first when closed).
  float CalculatePathDistance();

  void Describe(engine::Fields& f) override;
  void Awake() override;

 private:
  float pathDistance_ = 0;
};
