// Two worlds of the same driving scene, stepped side by side in one process, must stay identical
// at every step: every body's pose and velocity, bit for bit.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "driving/driving_test_support.h"
#include "engine/assets/scene_manager.h"
#include "engine/object/transform.h"

namespace {

using Car = Vexa_CarControllerV3;
using engine::Vector3;

// What one body looks like after a step, compared as raw bits so that a difference in the last
// place of any float shows.
struct BodyState {
  std::string name;
  float values[13];

  static BodyState Of(const engine::Rigidbody& rb) {
    BodyState s;
    s.name = rb.gameObject().Name();
    Vector3 p = rb.transform().Position(), v = rb.Velocity(), w = rb.AngularVelocity();
    engine::Quaternion q = rb.transform().Rotation();
    const float all[13] = {p.x, p.y, p.z, q.x, q.y, q.z, q.w, v.x, v.y, v.z, w.x, w.y, w.z};
    std::memcpy(s.values, all, sizeof all);
    return s;
  }
  bool operator==(const BodyState& o) const {
    return name == o.name && std::memcmp(values, o.values, sizeof values) == 0;
  }
};

class DrivingDeterminismTest : public DrivingTest {
 protected:
  void SetUp() override {
    DrivingTest::SetUp();
    second.settings().frameTime = second.settings().fixedDeltaTime;
  }

  // The test ground and three running cars: two that swerve into each other, one braking to a
  // stop and backing off.
  std::vector<Car*> Build(engine::World& w) {
    w.MakeCurrent();
    EXPECT_NE(engine::SceneManager::LoadSceneFile(engine::testing::DataPath() / "scenes" / "vehicle_test_ground.json"),
              nullptr);
    std::vector<Car*> cars;
    const Vector3 at[3] = {{-3, 0.6f, 0}, {3, 0.6f, 0}, {10, 0.6f, -10}};
    for (const Vector3& p : at) {
      Car& car = MakeCar(engine::Json{{"canControl", true}}, true, p);
      Car::SetEngineRunning(car, true);
      cars.push_back(&car);
    }
    return cars;
  }

  // The same inputs in both worlds, by frame.
  static void Drive(const std::vector<Car*>& cars, int frame) {
    if (frame < 60) return;  // settle on the suspension first
    cars[0]->gasInput = 1;
    cars[0]->steerInput = frame < 220 ? 0.5f : -0.2f;
    cars[1]->gasInput = 0.8f;
    cars[1]->steerInput = frame < 220 ? -0.5f : 0.1f;
    bool braking = frame > 300;
    cars[2]->gasInput = braking ? 0 : 1;
    cars[2]->brakeInput = braking ? 1 : 0;
    cars[2]->handbrakeInput = frame > 340 && frame < 360 ? 1 : 0;
  }

  static std::vector<BodyState> States(engine::World& w) {
    std::vector<BodyState> out;
    for (engine::Rigidbody* rb : w.FindObjectsOfType<engine::Rigidbody>()) out.push_back(BodyState::Of(*rb));
    return out;
  }

  engine::World second;
};

TEST_F(DrivingDeterminismTest, TwoWorldsOfTheSameSceneStayIdenticalAtEveryStep) {
  // Stepped alternately, each made current for its own step: the static facades (Physics,
  // Random, SceneManager) act on the current world.
  std::vector<Car*> first = Build(world);
  std::vector<Car*> other = Build(second);
  ASSERT_EQ(States(world).size(), States(second).size());
  ASSERT_GE(States(world).size(), 3u);
  float moved = 0;
  for (int frame = 0; frame < 500; ++frame) {
    world.MakeCurrent();
    Drive(first, frame);
    world.Step();
    second.MakeCurrent();
    Drive(other, frame);
    second.Step();
    std::vector<BodyState> a = States(world), b = States(second);
    ASSERT_EQ(a.size(), b.size()) << "frame " << frame;
    for (size_t i = 0; i < a.size(); ++i)
      ASSERT_TRUE(a[i] == b[i]) << a[i].name << " (body " << i << ") differs at frame " << frame;
  }
  for (Car* car : first) moved += Vector3::Distance(car->transform().Position(), Vector3(0, 0.6f, 0));
  EXPECT_GT(moved, 30.0f);  // they really drove
  EXPECT_GT(first[0]->speed, 20.0f);
  world.MakeCurrent();
}

}  // namespace
