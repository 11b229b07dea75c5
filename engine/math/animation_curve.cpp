/*
 * Evaluates and edits a float curve whose keys sit in one public vector. Evaluate wraps a time
 * outside the keys' range, scans for the keys on either side and blends them with Hermite. AddKey,
 * AutoTangents and SmoothTangents sort the keys first, because they find neighbours by index.
 * Adding, moving or removing a key leaves the tangents of its neighbours as they were, so call
 * AutoTangents afterwards if they should follow.
 */
#include "engine/math/animation_curve.h"

#include <algorithm>
#include <cmath>

#include "engine/log/debug.h"
#include "engine/math/mathf.h"

namespace engine {

namespace {

// Compares times only and strictly, as the sort and lower_bound require; stable_sort then keeps
// keys with equal times in their stored order.
bool EarlierKey(const Keyframe& a, const Keyframe& b) { return a.time < b.time; }

// Needs b.time above a.time, because dt is a divisor. From (0, 0) to (2, 10) with zero tangents,
// time 0.5 gives s = 0.25, h01 = 0.15625 and a result of 1.5625.
float Hermite(const Keyframe& a, const Keyframe& b, float time) {
  if (!std::isfinite(a.outTangent) || !std::isfinite(b.inTangent)) return a.value;
  const float dt = b.time - a.time;
  const float s = (time - a.time) / dt;
  const float s2 = s * s;
  const float s3 = s2 * s;
  const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
  const float h10 = s3 - 2.0f * s2 + s;
  const float h01 = -2.0f * s3 + 3.0f * s2;
  const float h11 = s3 - s2;
  // Tangents are slopes over time while s runs from 0 to 1, so dt rescales them to this segment.
  return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

// Works on the offset from start. With keys from 1 to 3, time 4.5 becomes 2.5 in Loop and 1.5 in
// PingPong.
float Wrap(WrapMode mode, float time, float start, float end) {
  switch (mode) {
    case WrapMode::Loop:
      return start + Mathf::Repeat(time - start, end - start);
    case WrapMode::PingPong:
      return start + Mathf::PingPong(time - start, end - start);
    case WrapMode::Clamp:
      break;
  }
  return Mathf::Clamp(time, start, end);
}

}  // namespace

bool AnimationCurve::IsSorted() const { return std::is_sorted(keys.begin(), keys.end(), EarlierKey); }

float AnimationCurve::Evaluate(float time) const {
  const int n = length();
  if (n == 0) return 0.0f;
  if (n == 1) return keys[0].value;
  // Linear scans: curves hold a handful of keys, and this way the order of keys does not matter.
  int first = 0;
  int last = 0;
  for (int i = 1; i < n; ++i) {
    if (keys[i].time < keys[first].time) first = i;
    if (keys[i].time >= keys[last].time) last = i;
  }
  const float start = keys[first].time;
  const float end = keys[last].time;
  // Keys that all share one time leave no range to wrap over; the negated test also catches a NaN
  // bound.
  if (!(end > start)) return keys[first].value;
  if (time < start) {
    if (preWrapMode == WrapMode::Clamp) return keys[first].value;
    time = Wrap(preWrapMode, time, start, end);
  } else if (time > end) {
    if (postWrapMode == WrapMode::Clamp) return keys[last].value;
    time = Wrap(postWrapMode, time, start, end);
  }
  if (std::isnan(time)) return keys[first].value;
  int left = -1;
  int right = -1;
  // Finds the latest key at or before time and the earliest one after it. Of keys with equal
  // times, left takes the last stored and right the first stored, so such a pair makes a jump in
  // the curve.
  for (int i = 0; i < n; ++i) {
    const float t = keys[i].time;
    if (t <= time) {
      if (left < 0 || t >= keys[left].time) left = i;
    } else if (right < 0 || t < keys[right].time) {
      right = i;
    }
  }
  if (left < 0) return keys[first].value;
  if (right < 0 || keys[left].time == time) return keys[left].value;
  return Hermite(keys[left], keys[right], time);
}

int AnimationCurve::AddKey(float time, float value) {
  const int index = AddKey(Keyframe(time, value));
  if (index >= 0) {
    const float tangent = AutoTangent(index);
    keys[index].inTangent = tangent;
    keys[index].outTangent = tangent;
  }
  return index;
}

int AnimationCurve::AddKey(const Keyframe& key) {
  // A NaN time compares false with everything and would break the order that the search below
  // relies on.
  if (std::isnan(key.time)) {
    Debug::LogError("AnimationCurve key time is not a number; key not added");
    return -1;
  }
  // Sorting can change the indices of existing keys, even when the new key is then refused.
  if (!IsSorted()) std::stable_sort(keys.begin(), keys.end(), EarlierKey);
  const auto at = std::lower_bound(keys.begin(), keys.end(), key, EarlierKey);
  if (at != keys.end() && at->time == key.time) return -1;
  const auto index = at - keys.begin();
  keys.insert(at, key);
  return static_cast<int>(index);
}

int AnimationCurve::MoveKey(int index, const Keyframe& key) {
  if (index < 0 || index >= length()) {
    Debug::LogError("AnimationCurve has no key {0} to move ({1} keys)", index, length());
    return -1;
  }
  for (int i = 0; i < length(); ++i) {
    if (i != index && keys[i].time == key.time) return -1;
  }
  // The old key must go first, or AddKey would refuse a changed key that keeps its time.
  keys.erase(keys.begin() + index);
  return AddKey(key);
}

void AnimationCurve::RemoveKey(int index) {
  if (index < 0 || index >= length()) {
    Debug::LogError("AnimationCurve has no key {0} to remove ({1} keys)", index, length());
    return;
  }
  keys.erase(keys.begin() + index);
}

// Expects sorted keys, since it takes the entries at i - 1 and i + 1 as the neighbours in time.
float AnimationCurve::AutoTangent(int i) const {
  const int n = length();
  if (i <= 0 || i >= n - 1) return 0.0f;
  const Keyframe& prev = keys[i - 1];
  const Keyframe& key = keys[i];
  const Keyframe& next = keys[i + 1];
  const float dtLeft = key.time - prev.time;
  const float dtRight = next.time - key.time;
  if (!(dtLeft > 0.0f) || !(dtRight > 0.0f)) return 0.0f;
  const float dLeft = key.value - prev.value;
  const float dRight = next.value - key.value;
  if (!(dLeft * dRight > 0.0f)) return 0.0f;  // extremum or flat: hold still
  const float slope = (next.value - prev.value) / (next.time - prev.time);
  // For values 0, 1, 10 at times 0, 1, 2 the slope is 5, but the limit is 3 * min(1, 9) = 3.
  const float limit = 3.0f * Mathf::Min(Mathf::Abs(dLeft / dtLeft), Mathf::Abs(dRight / dtRight));
  return Mathf::Clamp(slope, -limit, limit);
}

void AnimationCurve::AutoTangents() {
  if (!IsSorted()) std::stable_sort(keys.begin(), keys.end(), EarlierKey);
  // Tangents depend on values and times only, so updating in place is safe.
  for (int i = 0; i < length(); ++i) {
    const float tangent = AutoTangent(i);
    keys[i].inTangent = tangent;
    keys[i].outTangent = tangent;
  }
}

// The index counts in time order, because the keys are sorted before it is used.
void AnimationCurve::SmoothTangents(int index, float weight) {
  if (index < 0 || index >= length()) {
    Debug::LogError("AnimationCurve has no key {0} to smooth ({1} keys)", index, length());
    return;
  }
  if (!IsSorted()) std::stable_sort(keys.begin(), keys.end(), EarlierKey);
  const int n = length();
  auto secant = [this](int a, int b) {
    const float dt = keys[b].time - keys[a].time;
    return dt > 0.0f ? (keys[b].value - keys[a].value) / dt : 0.0f;
  };
  float tangent = 0.0f;
  if (n > 1) {
    if (index == 0) {
      tangent = secant(0, 1);
    } else if (index == n - 1) {
      tangent = secant(n - 2, n - 1);
    } else {
      const float w = Mathf::Clamp(weight, -1.0f, 1.0f);
      // The two factors add up to 1. With slopes 2 and 6 and weight 0.5 this gives 0.25 * 2 + 0.75
      // * 6 = 5.
      tangent = (1.0f - w) * 0.5f * secant(index - 1, index) + (1.0f + w) * 0.5f * secant(index, index + 1);
    }
  }
  keys[index].inTangent = tangent;
  keys[index].outTangent = tangent;
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd,
                                      float valueEnd) {
  // Equal times would divide by zero below; the curve keeps the start key alone and valueEnd is
  // dropped.
  if (timeStart == timeEnd) return AnimationCurve({Keyframe(timeStart, valueStart)});
  const float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
  AnimationCurve curve;
  // An end time before the start also works: both differences change sign, so the slope holds, and
  // AddKey puts the keys in order.
  curve.AddKey(Keyframe(timeStart, valueStart, slope, slope));
  curve.AddKey(Keyframe(timeEnd, valueEnd, slope, slope));
  return curve;
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
  AnimationCurve curve;
  curve.AddKey(Keyframe(timeStart, value));
  // Refused when both times are equal, which leaves a single key with the same value.
  curve.AddKey(Keyframe(timeEnd, value));
  return curve;
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd,
                                         float valueEnd) {
  if (timeStart == timeEnd) return AnimationCurve({Keyframe(timeStart, valueStart)});
  AnimationCurve curve;
  // This Keyframe constructor leaves both tangents at 0, which flattens the ends.
  curve.AddKey(Keyframe(timeStart, valueStart));
  curve.AddKey(Keyframe(timeEnd, valueEnd));
  return curve;
}

}  // namespace engine
