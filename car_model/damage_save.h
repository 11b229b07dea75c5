#pragma once
// A car's dent record: up to MAX_POINTS dent points (in the reference body mesh's frame), each
// with the push it has gathered (in the car's frame). A slot is free while its point is zero.
#include <vector>

#include "engine/math/vector3.h"

struct DamageSave {
  static constexpr int MAX_POINTS = 20;
  /// A new point closer than this to a used point adds its push to that point.
  static constexpr float MIN_DISTANCE = 0.2f;
  /// The floats of ToFloat: the points' x, y, z in slot order, then the pushes'.
  static constexpr int FLOAT_COUNT = MAX_POINTS * 3 * 2;

  std::vector<engine::Vector3> collisionPoint;
  std::vector<engine::Vector3> forceWithCos;

  /// Two new arrays of MAX_POINTS zero vectors.
  static DamageSave NewSave();
  /// Every point and push back to zero.
  void ClearSave();
  /// Takes the first MAX_POINTS entries of each array (missing ones zero).
  void Copy(const std::vector<engine::Vector3>& points, const std::vector<engine::Vector3>& forces);
  /// Adds a dent: merged into a used slot closer than MIN_DISTANCE (its push grows while shorter
  /// than the limit), else stored in the first free slot. False when it is a new point and every
  /// slot is used. A full record still merges near points.
  bool AddPoint(const engine::Vector3& point, const engine::Vector3& push, float limit);
  /// Whether the slot holds a dent.
  bool IsUsed(int slot) const;
  /// The FLOAT_COUNT floats that other players receive.
  std::vector<float> ToFloat() const;
  /// The reverse of ToFloat; the caller checks the count (a shorter list leaves the rest zero).
  void FromFloat(const std::vector<float>& floats);
};
