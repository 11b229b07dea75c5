#include "driving/vexa_enter_exit_car.h"

#include <gtest/gtest.h>

#include "driving/car_parts_test_support.h"

namespace {

class VexaEnterExitCarTest : public CarPartsTest {};

TEST_F(VexaEnterExitCarTest, CreationFindsTheControllerMakesTheGetOutPointAndHandsOverControl) {
  struct Case {
    bool playerIn, ownGetOut;
  };
  for (Case c : {Case{true, false}, Case{false, true}}) {
    SCOPED_TRACE(testing::Message() << "in " << c.playerIn << ", own get-out point " << c.ownGetOut);
    Vexa_CarControllerV3& car = MakeCar();
    car.gameObject().SetActive(false);
    auto& enterExit = car.gameObject().AddComponent<Vexa_EnterExitCar>();
    enterExit.isPlayerIn = c.playerIn;
    engine::Transform* own = nullptr;
    if (c.ownGetOut) {
      own = &Sleeping("Door Side", &car.transform(), {2, 0, 0}).transform();
      enterExit.getOutPosition = own;
    }
    car.gameObject().SetActive(true);
    EXPECT_EQ(enterExit.carController(), &car);
    EXPECT_EQ(car.canControl, c.playerIn);
    EXPECT_TRUE(enterExit.startEngineWhenPlayerIn);
    EXPECT_EQ(enterExit.MusicPlayer(), nullptr);
    ASSERT_NE(enterExit.getOutPosition.Get(), nullptr);
    if (own) {
      EXPECT_EQ(enterExit.getOutPosition.Get(), own);
    } else {
      EXPECT_EQ(enterExit.getOutPosition->gameObject().Name(), "Get Out Position");
      EXPECT_EQ(enterExit.getOutPosition->Parent(), &car.transform());
      EXPECT_EQ(enterExit.getOutPosition->LocalPosition(), (engine::Vector3{-1.5f, 0, 0}));
    }
    EXPECT_EQ(std::string(Vexa_EnterExitCar::SaveFormat), "car_chosen_{0}");
  }
}

}  // namespace
