#pragma once
// A float curve over time made of keys joined by cubic Hermite segments.
//
// Between two keys the curve uses the left key's outTangent and the right key's inTangent
// (slopes in value per second). A non-finite tangent on either side makes that segment a step
// that holds the left key's value. Evaluating at a key's time returns its value exactly.
// Before the first key and after the last, preWrapMode / postWrapMode decide: Clamp holds the end
// value, Loop repeats the curve, PingPong plays it back and forth. An empty curve is 0 everywhere.
//
// Auto tangents (AutoTangents, and keys added with AddKey(time, value)):
//   - an interior key gets the slope between its neighbours,
//       (v[i+1] - v[i-1]) / (t[i+1] - t[i-1]),
//     limited to 3 times the smaller of the slopes to each neighbour, which keeps the curve
//     between monotonic neighbours (no overshoot);
//   - a key that is a local extremum or sits on a flat step (not strictly between its
//     neighbours' values) gets tangent 0;
//   - the first and last keys get tangent 0 (clamped ends).
#include <utility>
#include <vector>

namespace engine {

struct Keyframe {
  float time = 0.0f;
  float value = 0.0f;
  float inTangent = 0.0f;
  float outTangent = 0.0f;

  constexpr Keyframe() = default;
  constexpr Keyframe(float time_, float value_) : time(time_), value(value_) {}
  constexpr Keyframe(float time_, float value_, float inTangent_, float outTangent_)
      : time(time_), value(value_), inTangent(inTangent_), outTangent(outTangent_) {}
};

enum class WrapMode { Clamp, Loop, PingPong };

class AnimationCurve {
 public:
  /// Sorted by time. AddKey and MoveKey keep the order; keys written directly (e.g. loaded from a
  /// file) may be in any order, Evaluate does not depend on it.
  std::vector<Keyframe> keys;
  WrapMode preWrapMode = WrapMode::Clamp;
  WrapMode postWrapMode = WrapMode::Clamp;

  AnimationCurve() = default;
  explicit AnimationCurve(std::vector<Keyframe> k) : keys(std::move(k)) {}

  float Evaluate(float time) const;

  /// Adds a key with auto tangents (see above). Returns its index, or -1 when a key already
  /// sits at that time.
  int AddKey(float time, float value);
  /// Adds the key as given. Returns its index, or -1 when a key already sits at that time.
  int AddKey(const Keyframe& key);
  /// Replaces key index with key (which may have a new time); returns its new index. When another
  /// key already sits at the new time nothing changes and it returns -1; a bad index also logs.
  int MoveKey(int index, const Keyframe& key);
  /// A bad index logs an error and changes nothing.
  void RemoveKey(int index);
  int length() const { return static_cast<int>(keys.size()); }

  /// Gives key index one slope on both sides, blended from the slopes to its neighbours: weight -1
  /// takes the left slope, 1 the right one, 0 their mean. An end key takes the slope to its only
  /// neighbour.
  void SmoothTangents(int index, float weight);
  /// Sets every key's tangents by the auto rule above.
  void AutoTangents();

  /// Straight line from (timeStart, valueStart) to (timeEnd, valueEnd).
  static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
  static AnimationCurve Constant(float timeStart, float timeEnd, float value);
  /// S-shaped: flat tangents at both ends.
  static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);

 private:
  float AutoTangent(int index) const;
  bool IsSorted() const;
};

}  // namespace engine
