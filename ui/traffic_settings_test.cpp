/*
 * Checks the count for the default and for a table of stored densities, among them out-of-range
 * and non-finite ones. The fixture loads the game data before the test, and ResetGame unloads it.
 */
#include "ui/traffic_settings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/game_data.h"
#include "engine/testing/reset_fixture.h"

namespace {

class TrafficSettingsTest : public engine::testing::ResetFixture {
 protected:
  void SetUp() override {
    ResetFixture::SetUp();
    GameData::Load();
  }
  void ResetGame() override { GameData::Unload(); }
};

// Unset it allows 2; the stored density maps onto 0..20, truncated, clamped, not-a-number as 0.
TEST_F(TrafficSettingsTest, TheCountIsTheDensityOnZeroToTwentyTruncated) {
  // Has to precede the loop: nothing is stored yet, so the default 0.1 gives 2.
  EXPECT_EQ(TrafficSettings::Count(), 2);
  const struct { float density; int count; } cases[] = {
      {0, 0}, {0.5f, 10}, {0.99f, 19}, {1, 20}, {1.7f, 20}, {-0.3f, 0},
      {std::numeric_limits<float>::quiet_NaN(), 0}, {std::numeric_limits<float>::infinity(), 0}};
  for (const auto& c : cases) {
    TrafficSettings::SetTrafficDencity(c.density);
    EXPECT_EQ(TrafficSettings::Count(), c.count) << c.density;
  }
  // The last case stored infinity, and it is kept unchanged: the setter does not filter, only
  // Count does.
  EXPECT_TRUE(std::isinf(GameData::GetFloat("traffic_dencity", 0)));
}

}  // namespace
