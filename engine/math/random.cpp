/*
 * Turns a four-word xorshift state into numbers, vectors and rotations, and selects the pair of
 * streams behind Random's static functions. Every draw goes through NextUInt, which advances the
 * state, so the order and number of calls decide all later results. current() asks the installed
 * hook on each call and falls back to one process-wide pair.
 */
#include "engine/math/random.h"

#include <cmath>

#include "engine/log/debug.h"

namespace engine {

// Unsigned arithmetic wraps, so negative seeds work too. The state cannot become all zero: seed 0
// gives s0 = 0 but s1 = 1.
void Random::Generator::InitState(int seed) {
  state_.s0 = static_cast<std::uint32_t>(seed);
  state_.s1 = state_.s0 * 1812433253u + 1u;
  state_.s2 = state_.s1 * 1812433253u + 1u;
  state_.s3 = state_.s2 * 1812433253u + 1u;
}

void Random::Generator::SetState(const State& state) {
  if ((state.s0 | state.s1 | state.s2 | state.s3) == 0) {
    // An all-zero xorshift state only ever yields zero.
    Debug::LogError("Random state is all zero; reseeding with 0");
    InitState(0);
    return;
  }
  state_ = state;
}

std::uint32_t Random::Generator::NextUInt() {
  // t must be taken from s0 before the words shift down. From state (1,0,0,0), t = 1 ^ 2048 = 2049
  // and the output is 2049 ^ 8 = 2057.
  std::uint32_t t = state_.s0 ^ (state_.s0 << 11);
  state_.s0 = state_.s1;
  state_.s1 = state_.s2;
  state_.s2 = state_.s3;
  state_.s3 = state_.s3 ^ (state_.s3 >> 19) ^ t ^ (t >> 8);
  return state_.s3;
}

float Random::Generator::value() {
  // The low 23 bits fit a float exactly; dividing by their maximum makes both 0 and 1 reachable.
  return static_cast<float>(NextUInt() & 0x7FFFFFu) / 8388607.0f;
}

int Random::Generator::Range(int minInclusive, int maxExclusive) {
  // Returns without drawing, so equal bounds leave the stream where it was; this also avoids a
  // modulo by zero.
  if (minInclusive == maxExclusive) return minInclusive;
  // The difference of two ints can overflow int, but its size fits 32 unsigned bits.
  const std::int64_t lo = minInclusive;
  const std::int64_t hi = maxExclusive;
  if (hi > lo) {
    const auto span = static_cast<std::uint32_t>(hi - lo);
    return static_cast<int>(lo + static_cast<std::int64_t>(NextUInt() % span));
  }
  const auto span = static_cast<std::uint32_t>(lo - hi);
  // Range(5, 2) has span 3 and yields 5, 4 or 3.
  return static_cast<int>(lo - static_cast<std::int64_t>(NextUInt() % span));
}

float Random::Generator::Range(float minInclusive, float maxInclusive) {
  const float t = value();
  const float r = (1.0f - t) * minInclusive + t * maxInclusive;
  // Rounding in the blend can step just past a bound, so the result is clamped, with the bounds
  // sorted first.
  return Mathf::Clamp(r, Mathf::Min(minInclusive, maxInclusive),
                      Mathf::Max(minInclusive, maxInclusive));
}

Vector3 Random::Generator::insideUnitSphere() {
  // Rejects points outside the ball, keeping about 52% of tries, so the number of draws varies.
  for (;;) {
    const Vector3 p(value() * 2.0f - 1.0f, value() * 2.0f - 1.0f, value() * 2.0f - 1.0f);
    if (p.sqrMagnitude() <= 1.0f) return p;
  }
}

Vector2 Random::Generator::insideUnitCircle() {
  for (;;) {
    const Vector2 p(value() * 2.0f - 1.0f, value() * 2.0f - 1.0f);
    if (p.sqrMagnitude() <= 1.0f) return p;
  }
}

Vector3 Random::Generator::onUnitSphere() {
  for (;;) {
    const Vector3 p(value() * 2.0f - 1.0f, value() * 2.0f - 1.0f, value() * 2.0f - 1.0f);
    const float sq = p.sqrMagnitude();
    // The lower limit avoids dividing by a near-zero length; the upper one drops the cube's
    // corners, which would favour diagonal directions.
    if (sq > 1e-4f && sq <= 1.0f) return p / std::sqrt(sq);
  }
}

Quaternion Random::Generator::rotation() {
  // Uniform over rotations: three uniforms mapped onto the unit 3-sphere.
  const float u1 = value();
  const float a = value() * 2.0f * Mathf::PI;
  const float b = value() * 2.0f * Mathf::PI;
  const float s1 = std::sqrt(1.0f - u1);
  const float s2 = std::sqrt(u1);
  // The squares of s1 and s2 sum to 1, so this only removes rounding error.
  return Quaternion::Normalize(
      Quaternion(s1 * std::sin(a), s1 * std::cos(a), s2 * std::sin(b), s2 * std::cos(b)));
}

void Random::Streams::InitState(int seed) {
  gameplay.InitState(seed);
  cosmetic.InitState(static_cast<int>(static_cast<std::uint32_t>(seed) ^ 0x9E3779B9u));
}

namespace {
Random::StreamsHook streamsHook = nullptr;
}

void Random::SetStreamsHook(StreamsHook hook) { streamsHook = hook; }

Random::Streams& Random::current() {
  if (streamsHook)
    if (Streams* s = streamsHook()) return *s;
  static Streams process = [] {
    Streams s;
    // Both generators start from seed 0 by default; this call gives cosmetic its own seed.
    s.InitState(0);
    return s;
  }();
  return process;
}

}  // namespace engine
