#pragma once
// The critically damped spring behind Vector2::SmoothDamp and Vector3::SmoothDamp, written once
// for any vector type with the usual operators, sqrMagnitude() and Dot.
#include <cmath>

#include "engine/math/mathf.h"

namespace engine::detail {

template <class V>
V SmoothDampVector(const V& current, const V& target, V& currentVelocity, float smoothTime, float maxSpeed,
                   float deltaTime) {
  if (!(deltaTime > 0.0f)) return current;
  smoothTime = Mathf::Max(0.0001f, smoothTime);
  // Critically damped spring, integrated with a cheap approximation of exp(-omega*dt).
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  V change = current - target;
  const float maxChange = maxSpeed * smoothTime;
  const float sq = change.sqrMagnitude();
  if (sq > maxChange * maxChange) change = change / std::sqrt(sq) * maxChange;
  const V clampedTarget = current - change;
  const V temp = (currentVelocity + omega * change) * deltaTime;
  currentVelocity = (currentVelocity - omega * temp) * decay;
  V output = clampedTarget + (change + temp) * decay;
  // Never pass the target.
  if (V::Dot(target - current, output - target) > 0.0f) {
    output = target;
    currentVelocity = V();
  }
  return output;
}

}  // namespace engine::detail
