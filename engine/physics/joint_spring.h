#pragma once
// A spring with a damper pulling towards a target (wheel suspensions, joint drives).
namespace engine {

class Fields;

struct JointSpring {
  float spring = 0;
  float damper = 0;
  /// Wheels: the rest point along the suspension travel, 0 fully compressed, 1 fully extended.
  /// Hinges: the angle in degrees.
  float targetPosition = 0;

  void Describe(Fields& f);
};

}  // namespace engine
