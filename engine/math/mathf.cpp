/*
 * Implements the longer scalar helpers: stepping and damping towards a target, wrapping, rounding,
 * powers of two and the sRGB curves. The angle versions build on DeltaAngle, which in turn uses
 * Repeat, so that they move the short way round. Nothing is stored between calls; SmoothDamp keeps
 * its state in the velocity the caller passes back in each time.
 */
#include "engine/math/mathf.h"

namespace engine {

float Mathf::MoveTowards(float current, float target, float maxDelta) {
  // Returning the target itself avoids overshoot and rounding residue. A negative maxDelta moves
  // away from the target.
  if (Abs(target - current) <= maxDelta) return target;
  return current + Sign(target - current) * maxDelta;
}

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) {
  float delta = DeltaAngle(current, target);
  // Within reach the target is returned as given, so 350 towards 10 with a step of 30 gives 10,
  // not 370. Further off, the result is not wrapped: a step of 5 from 358 gives 363.
  if (-maxDelta < delta && delta < maxDelta) return target;
  return MoveTowards(current, current + delta, maxDelta);
}

float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                        float maxSpeed, float deltaTime) {
  // Written as a negation so that a NaN deltaTime also returns early.
  if (!(deltaTime > 0.0f)) return current;
  // Keeps omega finite when smoothTime is zero or negative.
  smoothTime = Max(0.0001f, smoothTime);
  // Critically damped spring, integrated with a cheap approximation of exp(-omega*dt).
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float originalTarget = target;
  const float maxChange = maxSpeed * smoothTime;
  // Limiting the distance limits the speed: the spring is given a nearer target for this step,
  // while originalTarget is kept for the overshoot test.
  const float change = Clamp(current - target, -maxChange, maxChange);
  target = current - change;
  const float temp = (currentVelocity + omega * change) * deltaTime;
  currentVelocity = (currentVelocity - omega * temp) * decay;
  float output = target + (change + temp) * decay;
  // Never pass the target.
  if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
    output = originalTarget;
    // Output was just set to the target, so this leaves the velocity at 0 and the next step starts
    // from rest.
    currentVelocity = (output - originalTarget) / deltaTime;
  }
  return output;
}

float Mathf::SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime,
                             float maxSpeed, float deltaTime) {
  // Moves the target to the equivalent angle nearest to current: from 350, a target of 10 becomes
  // 370.
  target = current + DeltaAngle(current, target);
  return SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

float Mathf::Repeat(float t, float length) {
  if (!(length > 0.0f)) return 0.0f;
  // Floor, unlike fmod, also wraps negatives upwards: -1 with length 3 gives -1 + 3 = 2.
  float r = t - std::floor(t / length) * length;
  // Rounding can land exactly on length for tiny negative t.
  if (r >= length) r = 0.0f;
  return Clamp(r, 0.0f, length);
}

float Mathf::PingPong(float t, float length) {
  if (!(length > 0.0f)) return 0.0f;
  // One round trip is twice the length. For t = 5 and length 3 the result is 3 - |5 - 3| = 1.
  t = Repeat(t, length * 2.0f);
  return length - Abs(t - length);
}

float Mathf::DeltaAngle(float current, float target) {
  // From 350 to 10 the difference -340 wraps to 20; from 10 to 350 it is 340, which becomes -20
  // below.
  float delta = Repeat(target - current, 360.0f);
  if (delta > 180.0f) delta -= 360.0f;
  return delta;
}

float Mathf::LerpAngle(float a, float b, float t) {
  return a + DeltaAngle(a, b) * Clamp01(t);
}

bool Mathf::Approximately(float a, float b) {
  // The tolerance grows with the larger magnitude, about 0.001 at 1000; the Epsilon term keeps it
  // above zero when both values are 0.
  return Abs(b - a) < Max(1e-6f * Max(Abs(a), Abs(b)), Epsilon * 8.0f);
}

float Mathf::Round(float f) {
  const float lower = std::floor(f);
  const float diff = f - lower;
  if (diff < 0.5f) return lower;
  if (diff > 0.5f) return lower + 1.0f;
  // Exactly half way: pick the even neighbour.
  return std::fmod(lower, 2.0f) == 0.0f ? lower : lower + 1.0f;
}

int Mathf::NextPowerOfTwo(int value) {
  if (value <= 1) return 1;
  // Subtracting 1 first lets exact powers map to themselves. The shifts then fill all bits below
  // the highest one: 5 becomes 4, fills to 7, and 7 + 1 = 8.
  unsigned v = static_cast<unsigned>(value) - 1;
  v |= v >> 1;
  v |= v >> 2;
  v |= v >> 4;
  v |= v >> 8;
  v |= v >> 16;
  if (v >= 0x7fffffffu) return 1 << 30;  // the largest power of two an int holds
  return static_cast<int>(v + 1);
}

int Mathf::ClosestPowerOfTwo(int value) {
  if (value <= 1) return 1;
  const int next = NextPowerOfTwo(value);
  // NextPowerOfTwo falls below value when it has hit its upper limit, and then no larger candidate
  // exists.
  if (next < value) return next;  // saturated
  const int prev = next == value ? next : next / 2;
  // The strict comparison sends ties upwards: 6 lies 2 from both 4 and 8 and gives 8.
  return (value - prev) < (next - value) ? prev : next;
}

float Mathf::GammaToLinearSpace(float value) {
  // The linear part near black also takes negative values, which keeps them out of pow, where a
  // negative base with this exponent gives NaN.
  if (value <= 0.04045f) return value / 12.92f;
  return std::pow((value + 0.055f) / 1.055f, 2.4f);
}

float Mathf::LinearToGammaSpace(float value) {
  // The inverse of the function above, with its threshold on the linear side: 0.04045 / 12.92 is
  // about 0.0031308.
  if (value <= 0.0031308f) return value * 12.92f;
  return 1.055f * std::pow(value, 1.0f / 2.4f) - 0.055f;
}

}  // namespace engine
