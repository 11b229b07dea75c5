#include "car_model/gas_station.h"

#include <gtest/gtest.h>

#include "car_model/car_model_test_support.h"
#include "engine/runtime/world.h"

namespace {

using GasStationTest = CarModelTest;

// The online mode is the scene's: one call sets it for every station, and a new play scene (a new
// world) starts with the stations offline again.
TEST_F(GasStationTest, OnlineModeIsSceneWideAndEndsWithTheWorld) {
  {
    engine::World world;
    EXPECT_FALSE(GasStation::OnlineMode());
    GasStation::SetOnlineMode(true);
    EXPECT_TRUE(GasStation::OnlineMode());
    GasStation::SetOnlineMode(false);
    EXPECT_FALSE(GasStation::OnlineMode());
    GasStation::SetOnlineMode(true);
  }
  engine::World next;
  EXPECT_FALSE(GasStation::OnlineMode());
}

}  // namespace
