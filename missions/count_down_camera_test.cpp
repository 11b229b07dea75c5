/*
 * Steps a simulated world by fixed frames and compares the camera's position, view direction,
 * angle and fade with values worked out by hand. The tests cover the orbit, the fade with and
 * without a target, and the straight passes. Frame counts stand for time, so each expectation
 * depends on the frame length of its world.
 */
#include "missions/count_down_camera.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/runtime/world.h"
#include "engine/testing/reset_fixture.h"

namespace {

// Gives each test a world of 0.25 s frames, a length floats hold exactly, so eight frames make
// exactly the default 2 s cycle.
class CountDownCameraTest : public engine::testing::ResetFixture {
 protected:
  static engine::World::Settings QuarterSecondFrames() {
    engine::World::Settings s;
    s.frameTime = 0.25f;
    return s;
  }
  engine::World world{QuarterSecondFrames()};
};

TEST_F(CountDownCameraTest, TheDefaultShotCirclesSixMetresOutThreeAboveAndRestartsEachCycle) {
  engine::GameObject* car = engine::GameObject::Create("Car");
  car->transform().SetPosition({10, 0, -4});
  car->transform().SetRotation(engine::Quaternion::Euler(0, 77, 0));  // the orbit ignores the car's heading
  engine::GameObject* cameraObject = engine::GameObject::Create("Camera");
  auto& camera = cameraObject->AddComponent<CountDownCamera>();
  camera.SetTarget(&car->transform());
  // The orbit's centre is the car's position raised by 0.7, the camera's own constant.
  const engine::Vector3 centre{10, 0.7f, -4};

  // The frame that passes the 2 s cycle still places the camera, then starts the next shot.
  const struct { int frames; float placedYaw, angleAfter; } cases[] = {
      {1, 182.5f, 182.5f}, {4, 190, 190}, {8, 200, 200}, {9, 202.5f, 180}, {10, 182.5f, 182.5f}};
  // Kept across the cases, so frames counts from the start of the test and not from the previous
  // case.
  int stepped = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.frames);
    for (; stepped < c.frames; ++stepped) world.Step();
    EXPECT_NEAR(camera.CurrentAngle(), c.angleAfter, 1e-3);
    const engine::Vector3 offset = cameraObject->transform().Position() - centre;
    const float rad = c.placedYaw * 3.14159265f / 180;
    // The 30 degree pitch splits the 6 m radius into about 5.2 m across and 6 * sin(30) = 3 m up.
    const float across = 6 * std::cos(30 * 3.14159265f / 180);
    EXPECT_NEAR(offset.y, 3, 1e-3);
    // The camera sits opposite to its view direction, hence the minus: near yaw 180 it stands on
    // the +z side.
    EXPECT_NEAR(offset.x, -across * std::sin(rad), 1e-3);
    EXPECT_NEAR(offset.z, -across * std::cos(rad), 1e-3);
    const engine::Vector3 look = cameraObject->transform().Rotation() * engine::Vector3::forward;
    // The view is checked against the car's origin, not the raised centre.
    const engine::Vector3 toCar = (car->transform().Position() - cameraObject->transform().Position()).normalized();
    EXPECT_NEAR((look - toCar).magnitude(), 0, 1e-3);
  }
}

// The fade covers the first and last fifth of a shot: 0.5 at a tenth, 0 at half, 0.5 at nine
// tenths; switching the camera off raises 0. Without a target the camera stays, the cycle runs.
TEST_F(CountDownCameraTest, TheFadeHidesTheCutsAndRunsWithoutATarget) {
  engine::World::Settings s;
  // Each frame is a tenth of the 2 s cycle, so frame 1 lies halfway through the opening fade.
  s.frameTime = 0.2f;
  engine::World fifths{s};
  engine::GameObject* cameraObject = engine::GameObject::Create("Camera");
  cameraObject->transform().SetPosition({1, 2, 3});
  auto& camera = cameraObject->AddComponent<CountDownCamera>();
  camera.order = {CountDownCamera::Mode::TOP, CountDownCamera::Mode::ROTATE};
  std::vector<float> fades;
  camera.onFade.AddListener([&](float f) { fades.push_back(f); });
  for (int i = 0; i < 11; ++i) fifths.Step();
  ASSERT_EQ(fades.size(), 11u);
  // Ten float additions of 0.2 land just above 2, so frame 10 ends the first shot at full fade and
  // frame 11 is a tenth into the second.
  const struct { int frame; float fade; } cases[] = {{1, 0.5f}, {3, 0}, {5, 0}, {7, 0}, {9, 0.5f}, {10, 1}, {11, 0.5f}};
  for (const auto& c : cases) EXPECT_NEAR(fades[c.frame - 1], c.fade, 1e-4) << c.frame;
  EXPECT_EQ(camera.Current(), 1);
  // Exact equality holds because no placement happens without a target.
  EXPECT_EQ(cameraObject->transform().Position(), engine::Vector3(1, 2, 3));
  cameraObject->SetActive(false);
  EXPECT_EQ(fades.back(), 0);
}

// The passes glide projectionDistance past the car at rotationDistance (the top one at height),
// looking at it, whatever the car's heading; an empty order and a cycle of 0 act as one 2 s orbit.
TEST_F(CountDownCameraTest, PassesGlidePastTheCarFromEachSide) {
  engine::GameObject* car = engine::GameObject::Create("Car");
  car->transform().SetPosition({10, 0, -4});
  // At yaw 90 the world axes swap roles, which would expose a pass built on fixed world
  // directions.
  car->transform().SetRotation(engine::Quaternion::Euler(0, 90, 0));  // forward +x, right -z
  const engine::Vector3 c{10, 0.7f, -4};
  using M = CountDownCamera::Mode;
  // Half the 3 m pass is 1.5 m, so the passes run from +1.5 to -1.5 along the car's forward or
  // right axis. The top one sits 1.5 m above the centre, the others 6 m out.
  const struct {
    M mode;
    engine::Vector3 start, end, look;
  } cases[] = {
      {M::TOP, c + engine::Vector3(1.5f, 1.5f, 0), c + engine::Vector3(-1.5f, 1.5f, 0), {0, -1, 0}},
      {M::RIGHT, c + engine::Vector3(1.5f, 0, -6), c + engine::Vector3(-1.5f, 0, -6), {0, 0, 1}},
      {M::LEFT, c + engine::Vector3(1.5f, 0, 6), c + engine::Vector3(-1.5f, 0, 6), {0, 0, -1}},
      {M::BACK, c + engine::Vector3(-6, 0, -1.5f), c + engine::Vector3(-6, 0, 1.5f), {1, 0, 0}},
      {M::FORWARD, c + engine::Vector3(6, 0, -1.5f), c + engine::Vector3(6, 0, 1.5f), {-1, 0, 0}},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(static_cast<int>(k.mode));
    engine::GameObject* cameraObject = engine::GameObject::Create("Camera");
    auto& camera = cameraObject->AddComponent<CountDownCamera>();
    camera.order = {k.mode};
    camera.SetTarget(&car->transform());
    // Two frames are 0.5 s, a quarter of the cycle; frame 8 reaches the end without switching yet.
    const struct { int frames; engine::Vector3 at; } steps[] = {
        {2, engine::Vector3::Lerp(k.start, k.end, 0.25f)}, {4, engine::Vector3::Lerp(k.start, k.end, 0.5f)},
        {8, k.end}};
    // Starts at zero for each camera, whose timer begins when it is created, although the world
    // has already run.
    int stepped = 0;
    for (const auto& st : steps) {
      for (; stepped < st.frames; ++stepped) world.Step();
      EXPECT_NEAR((cameraObject->transform().Position() - st.at).magnitude(), 0, 1e-3) << st.frames;
      const engine::Vector3 look = cameraObject->transform().Rotation() * engine::Vector3::forward;
      EXPECT_NEAR((look - k.look).magnitude(), 0, 1e-3);
    }
    // Switched off so that it no longer moves while the next camera is stepped.
    cameraObject->SetActive(false);
  }
  engine::GameObject* cameraObject = engine::GameObject::Create("Camera");
  auto& camera = cameraObject->AddComponent<CountDownCamera>();
  camera.order.clear();
  camera.cycleTime = 0;
  camera.SetTarget(&car->transform());
  // Eight frames turn the orbit from 180 to 200; the ninth passes the fallback 2 s cycle and
  // restarts it.
  for (int i = 0; i < 8; ++i) world.Step();
  EXPECT_NEAR(camera.CurrentAngle(), 200, 1e-3);
  world.Step();
  EXPECT_NEAR(camera.CurrentAngle(), 180, 1e-3);
}

}  // namespace
