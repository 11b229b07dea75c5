#pragma once
// Seeded pseudo-random numbers (xorshift128). Random's static functions share one process-wide
// stream, seeded with 0 until InitState is called; Random::Generator is the same algorithm with
// its own state, for systems that need an independent, reproducible stream.
#include <cstdint>

#include "engine/math/quaternion.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {

class Random {
 public:
  /// The full generator state, to save and restore a stream exactly.
  struct State {
    std::uint32_t s0 = 0, s1 = 0, s2 = 0, s3 = 0;
    friend bool operator==(const State&, const State&) = default;
  };

  class Generator {
   public:
    explicit Generator(int seed = 0) { InitState(seed); }

    /// Same seed, same sequence.
    void InitState(int seed);
    State state() const { return state_; }
    void SetState(const State& state);

    /// Next raw 32-bit output.
    std::uint32_t NextUInt();
    /// Uniform in [0, 1], both ends included.
    float value();
    /// Uniform in [minInclusive, maxExclusive). Equal bounds give min; when max < min the roles
    /// swap and the result lies in (max, min].
    int Range(int minInclusive, int maxExclusive);
    /// Uniform between the bounds, both included (either order). Mixed int/float arguments do not
    /// compile: write Range(0.0f, 1.0f) for floats.
    float Range(float minInclusive, float maxInclusive);
    /// Uniform in the solid unit ball / disc.
    Vector3 insideUnitSphere();
    Vector2 insideUnitCircle();
    /// Uniform on the unit sphere's surface.
    Vector3 onUnitSphere();
    /// Uniformly distributed rotation.
    Quaternion rotation();

   private:
    State state_;
  };

  static void InitState(int seed) { global().InitState(seed); }
  static State state() { return global().state(); }
  static void SetState(const State& s) { global().SetState(s); }
  static float value() { return global().value(); }
  static int Range(int minInclusive, int maxExclusive) {
    return global().Range(minInclusive, maxExclusive);
  }
  static float Range(float minInclusive, float maxInclusive) {
    return global().Range(minInclusive, maxInclusive);
  }
  static Vector3 insideUnitSphere() { return global().insideUnitSphere(); }
  static Vector2 insideUnitCircle() { return global().insideUnitCircle(); }
  static Vector3 onUnitSphere() { return global().onUnitSphere(); }
  static Quaternion rotation() { return global().rotation(); }

 private:
  static Generator& global();
};

}  // namespace engine
