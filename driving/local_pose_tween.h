#pragma once
// The timed move of an interactive object between two local poses: each frame the pose steps to
// clamp01(elapsed / duration) of the way (rotation by normalised linear interpolation), so the
// last step lands exactly on the target. A duration of zero or less lands at once.
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/runtime/routine.h"

namespace engine {
class Transform;
}

/// Which of the pose's parts move, and between which values.
struct LocalPoseTween {
  bool rotate = false;
  bool move = false;
  engine::Quaternion startRotation;
  engine::Quaternion targetRotation;
  engine::Vector3 startPosition;
  engine::Vector3 targetPosition;

  /// Runs the move on t over duration seconds of game time, one step per frame.
  static engine::Routine Run(LocalPoseTween tween, engine::Transform& t, float duration);
  /// Puts t at the fraction k (0..1) of the way.
  void Apply(engine::Transform& t, float k) const;
};
