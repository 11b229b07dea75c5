#include "engine/runtime/random_system.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/runtime/world.h"

namespace engine {
namespace {

std::vector<std::uint32_t> Draws(Random::Generator& g, int n) {
  std::vector<std::uint32_t> out;
  for (int i = 0; i < n; ++i) out.push_back(g.NextUInt());
  return out;
}

World::Settings Seeded(int seed) {
  World::Settings s;
  s.seed = seed;
  return s;
}

// The facade gives a world exactly what a generator of the world's seed gives, so the numbers of
// a seed are the ones the facade always gave for it.
TEST(RandomSystem, EachWorldDrawsItsOwnSeededStream) {
  World a(Seeded(5));
  World b(Seeded(5));  // current now
  const std::vector<std::uint32_t> fromB = Draws(Random::Gameplay(), 8);
  Random::Generator reference(5);
  EXPECT_EQ(fromB, Draws(reference, 8));
  a.MakeCurrent();
  EXPECT_EQ(Draws(Random::Gameplay(), 8), fromB);  // b's draws did not move a's stream
  Random::InitState(77);
  b.MakeCurrent();
  EXPECT_EQ(Draws(Random::Gameplay(), 8), Draws(reference, 8));  // nor did a's reseed touch b
  a.MakeCurrent();
}

TEST(RandomSystem, ANestedWorldLeavesTheOuterStreamWhereItWas) {
  World outer(Seeded(3));
  const float first = Random::value();
  const Random::State after = Random::state();
  {
    World inner(Seeded(3));
    EXPECT_EQ(Random::value(), first);
    Random::Range(0, 100);
  }
  EXPECT_EQ(Random::state(), after);
}

// Cosmetic draws, however many and wherever they fall between gameplay rolls, never change the
// gameplay rolls.
TEST(RandomSystem, CosmeticDrawsNeverShiftGameplayRolls) {
  std::vector<std::uint32_t> expected;
  {
    World world(Seeded(11));
    expected = Draws(Random::Gameplay(), 12);
  }
  for (int cosmeticPerRoll : {1, 3, 17}) {
    World world(Seeded(11));
    std::vector<std::uint32_t> rolls;
    for (int i = 0; i < 12; ++i) {
      for (int c = 0; c < cosmeticPerRoll; ++c) Random::Cosmetic().Range(0.9f, 1.1f);
      rolls.push_back(Random::Gameplay().NextUInt());
    }
    EXPECT_EQ(rolls, expected) << cosmeticPerRoll;
  }
  World world(Seeded(11));
  EXPECT_NE(Draws(Random::Cosmetic(), 12), expected);  // and the two streams are not one
}

}  // namespace
}  // namespace engine
