#pragma once
// Seeded pseudo-random numbers (xorshift128). Random's static functions draw from the gameplay
// stream of the current world (seeded with the world's seed); Random::Cosmetic() is a second
// stream for sound pitch, skid and visual jitter, so presentation never shifts a gameplay roll.
// Random::Generator is the same algorithm with its own state, for systems that need an
// independent, reproducible stream.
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

  /// The facade's two streams. Each world holds its own pair (engine/runtime's RandomSystem);
  /// code that runs with no world (math alone) shares one process-wide pair.
  struct Streams {
    Generator gameplay;
    Generator cosmetic;
    /// Gameplay takes the seed itself (the numbers the facade always gave for it); cosmetic a
    /// value derived from it, so the two never run in step.
    void InitState(int seed);
  };
  /// Finds the current streams, or returns null when there are none (no current world).
  using StreamsHook = Streams* (*)();
  /// Installed once by the runtime, which sits above math and knows the worlds.
  static void SetStreamsHook(StreamsHook hook);

  /// The gameplay stream: traffic, police, missions, tuning rolls. The static functions below.
  static Generator& Gameplay() { return current().gameplay; }
  /// The cosmetic stream: sound pitch, skid and visual jitter. Never feeds a gameplay decision.
  static Generator& Cosmetic() { return current().cosmetic; }

  /// Reseeds the gameplay stream only.
  static void InitState(int seed) { Gameplay().InitState(seed); }
  static State state() { return Gameplay().state(); }
  static void SetState(const State& s) { Gameplay().SetState(s); }
  static float value() { return Gameplay().value(); }
  static int Range(int minInclusive, int maxExclusive) {
    return Gameplay().Range(minInclusive, maxExclusive);
  }
  static float Range(float minInclusive, float maxInclusive) {
    return Gameplay().Range(minInclusive, maxInclusive);
  }
  static Vector3 insideUnitSphere() { return Gameplay().insideUnitSphere(); }
  static Vector2 insideUnitCircle() { return Gameplay().insideUnitCircle(); }
  static Vector3 onUnitSphere() { return Gameplay().onUnitSphere(); }
  static Quaternion rotation() { return Gameplay().rotation(); }

 private:
  static Streams& current();
};

}  // namespace engine
