#include "driving/car_dynamics_tracker.h"

#include <gtest/gtest.h>

#include "driving/driving_test_support.h"
#include "engine/log/debug.h"

namespace {

class CarDynamicsTrackerTest : public DrivingTest {};

TEST_F(CarDynamicsTrackerTest, LogsOncePerRunFromStandstill) {
  Vexa_CarControllerV3& car = MakeCar();
  auto& tracker = car.gameObject().AddComponent<CarDynamicsTracker>();
  ASSERT_TRUE(tracker.carController);
  engine::LogCapture log;
  auto hold = [&](float kmh, int frames) {
    for (int i = 0; i < frames; ++i) {
      SetSpeed(car, kmh);
      world.Step();
    }
  };
  struct Phase {
    float kmh;
    int frames;
    int stage;  // the tracker's stage after the phase
    int lines;  // 0-100 lines logged so far
  };
  // Standstill, rolling, past 100 and on, stopped; then a second run.
  for (const Phase& p : {Phase{0, 10, 0, 0}, Phase{50, 40, 1, 0}, Phase{120, 20, 2, 1}, Phase{150, 20, 2, 1},
                         Phase{0, 5, 0, 1}, Phase{120, 5, 2, 2}}) {
    hold(p.kmh, p.frames);
    EXPECT_EQ(tracker.stage, p.stage) << p.kmh;
    EXPECT_EQ(log.Count("0-100 km/h in"), p.lines) << p.kmh;
  }
  // The first run took the 40 frames at 50 km/h (0.8 s) and one more to read 120.
  EXPECT_TRUE(log.Contains(car.gameObject().Name() + " 0-100 km/h in 0.80 sec"));
}

}  // namespace
