/*
 * Checks through a count of live objects that per-world values are separate and are freed with
 * their world.
 */
#include "engine/runtime/world_local.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

int alive = 0;

struct Cache {
  Cache() { ++alive; }
  ~Cache() { --alive; }
  int hits = 0;
};

TEST(WorldLocal, EachWorldHasItsOwnValueFreedWithIt) {
  World a;
  WorldLocal<Cache>().hits = 1;
  {
    World b;  // current now
    EXPECT_EQ(WorldLocal<Cache>().hits, 0);
    WorldLocal<Cache>().hits = 7;
    // Reaches a's value while b is current; 1 shows b's 7 went elsewhere.
    EXPECT_EQ(WorldLocal<Cache>(a).hits, 1);
    EXPECT_EQ(alive, 2);
  }
  EXPECT_EQ(alive, 1);
  EXPECT_EQ(WorldLocal<Cache>().hits, 1);  // a is current again, untouched
}

}  // namespace
}  // namespace engine
