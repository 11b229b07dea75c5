/*
 * Covers Pedometer, OrbitViewCamera and the arrowhead lines of GizmosUtility. The pedometer tests
 * store a starting distance, add the component so that OnEnable reads it, move the walker between
 * physics steps, and then compare the saved game with what the local game services received. The
 * camera test follows one full circle, and the arrowhead test needs no world steps.
 */
#include "city/pedometer.h"

#include <cmath>

#include "city/city_car_test_support.h"
#include "city/gizmos_utility.h"
#include "city/orbit_view_camera.h"
#include "engine/platform/game_services.h"
#include "services/social_constants.h"
#include "services/social_instance.h"

namespace {

using engine::Vector3;

class PedometerTest : public CityCarTest {
 protected:
  void SetUp() override {
    CityCarTest::SetUp();
    engine::GameObject& social = Make("SocialInstance");
    // Kept inactive until autoConnect is off, so that the component is first enabled with that
    // setting.
    social.SetActive(false);
    social.AddComponent<SocialInstance>().autoConnect = false;
    social.SetActive(true);
  }
  // The services are one shared instance, so they are reset with the game; otherwise achievements
  // and scores would carry over between tests.
  void ResetGame() override {
    CityCarTest::ResetGame();
    engine::LocalGameServices::Instance().Reset();
  }
  /// Moves the walker by metres along x; one physics step.
  void Walk(engine::GameObject& walker, float metres) {
    walker.transform().SetPosition(walker.transform().Position() + Vector3(metres, 0, 0));
    world.Step();
  }
  engine::LocalGameServices& services = engine::LocalGameServices::Instance();
};

TEST_F(PedometerTest, KilometresUnlockOnceAndStepBothAchievementsOnlyWhenSignedIn) {
  struct Case {
    bool signedIn;
    float start;    // stored metres
    float walk[3];  // metres walked in three steps
    bool firstKm;   // unlocked in the end
    int steps[3];   // incremental steps after each walk
  };
  // First row: 999 + 2 = 1001 m enters kilometre 1, 1501 m enters none, and 2101 m enters
  // kilometre 2, so the steps read 1, 1, 2. In the third row 900 + 1200 = 2100 m crosses two
  // kilometres in one physics step, yet each achievement advances by one, because the pedometer
  // increments once per step that finds a higher kilometre.
  const Case cases[] = {
      {true, 999, {2, 500, 600}, true, {1, 1, 2}},   // 1001 m, then 2 km
      {false, 999, {2, 500, 600}, false, {0, 0, 0}},  // signed out: counted, never sent
      {true, 900, {1200, 0, 0}, true, {1, 1, 1}},    // a jump from under 1 km to over 2 km
      {true, 1500, {600, 0, 0}, false, {1, 1, 1}},   // the first kilometre was before
  };
  for (const Case& c : cases) {
    services.Reset();
    services.SetSignedIn(c.signedIn);
    // Must come before AddComponent: OnEnable loads the stored value once, and a later write here
    // would be overwritten by the pedometer's own total.
    GameData::SetFloat("pedometer", c.start);
    engine::GameObject& player = Make("Player");
    auto& pedometer = player.AddComponent<Pedometer>();
    EXPECT_FLOAT_EQ(pedometer.mDistancePassed, c.start);
    for (int i = 0; i < 3; ++i) {
      Walk(player, c.walk[i]);
      EXPECT_EQ(services.AchievementSteps(SocialConstants::achievement_walk_5_km), c.steps[i]) << c.start << " " << i;
      EXPECT_EQ(services.AchievementSteps(SocialConstants::achievement_walk_20_km), c.steps[i]) << c.start << " " << i;
    }
    EXPECT_EQ(services.IsUnlocked(SocialConstants::achievement_walk_1_km), c.firstKm) << c.start;
    const float total = c.start + c.walk[0] + c.walk[1] + c.walk[2];
    EXPECT_EQ(pedometer.passedKilometers, static_cast<int>(total / 1000));
    // Each new kilometre is stored at once, not only when the pedometer is disabled.
    EXPECT_EQ(static_cast<int>(GameData::GetFloat("pedometer") / 1000), static_cast<int>(total / 1000)) << c.start;
    // Deactivation runs OnDisable, which stores the exact total in metres.
    player.SetActive(false);
    EXPECT_NEAR(GameData::GetFloat("pedometer"), total, 0.01f);
    engine::Destroy(&player);
    world.Step();
  }
}

TEST_F(PedometerTest, TheDistanceBoardHearsEveryTenSecondsWithTwoDecimals) {
  services.SetSignedIn(true);
  GameData::SetFloat("pedometer", 1234.5f);
  engine::GameObject& player = Make("Player");
  auto& pedometer = player.AddComponent<Pedometer>();
  world.Step();
  Walk(player, 40);  // no new kilometre: only a report stores it
  // The steps pass the 10 s and 20 s marks but not 30 s, hence two reports.
  world.StepSeconds(25);
  EXPECT_EQ(services.ScoresReported(SocialConstants::leaderboard_walk), 2);
  // 1274.5 m is 1.2745 km; with two decimals the board holds 127 hundredths.
  EXPECT_EQ(services.LastScore(SocialConstants::leaderboard_walk), 127);
  // Each report stores the walk too, not only the disable step.
  EXPECT_NEAR(GameData::GetFloat("pedometer"), 1274.5f, 0.01f);
  EXPECT_FLOAT_EQ(pedometer.mDistancePassed, GameData::GetFloat("pedometer"));
}

TEST_F(PedometerTest, TheOrbitCameraTurnsOnceIn36SecondsSixMetresAwayLookingDown30Degrees) {
  engine::GameObject& car = Make("Car", {10, 0, 5});
  engine::GameObject& view = Make("OrbitCamera");
  auto& orbit = view.AddComponent<OrbitViewCamera>();
  orbit.target.Reset(&car);
  const Vector3 center(10, 0.7f, 5);
  EXPECT_EQ(orbit.Center(), center);
  // The first update already turns the camera by one frame's angle, which is why the half-turn
  // check below adds 10 × frameTime to 180.
  world.Step();
  const Vector3 first = view.transform().Position();
  EXPECT_NEAR(Vector3::Distance(first, center), 6, 1e-3f);
  EXPECT_NEAR(first.y - center.y, 3, 1e-3f);  // 6 × sin 30°
  // The view aims at the car itself, not at the centre 0.7 m above it that the camera circles.
  const Vector3 look = (car.transform().Position() - first).normalized();
  EXPECT_NEAR(Vector3::Distance(view.transform().Forward(), look), 0, 1e-3f);
  // Rounded to the nearest whole frame, since truncating an inexact quotient could drop a frame.
  const int half_turn = static_cast<int>(std::lround(18 / world.settings().frameTime));
  world.StepFrames(half_turn);  // 18 s
  EXPECT_NEAR(orbit.CurrentAngle(), 180 + 10 * world.settings().frameTime, 0.05f);
  const Vector3 half = view.transform().Position();
  // Half a turn mirrors the horizontal offset from the centre; 10° a second closes the circle
  // after 36 s.
  EXPECT_NEAR(half.x - center.x, -(first.x - center.x), 0.05f);
  EXPECT_NEAR(half.z - center.z, -(first.z - center.z), 0.05f);
  world.StepFrames(half_turn);
  EXPECT_NEAR(Vector3::Distance(view.transform().Position(), first), 0, 0.05f);
}

TEST_F(PedometerTest, AGizmoArrowheadPointsAlongItsDirectionWithItsTipAtTheCentre) {
  // The last direction has length 2 and must give the same arrowhead, so the size may not depend
  // on the length.
  for (const Vector3& direction : {Vector3(0, 0, 1), Vector3(1, 0, 0), Vector3(0, 0, -2)}) {
    const Vector3 center(3, 1, -2);
    auto lines = GizmosUtility::ArrowLines(center, direction);
    const Vector3 d = direction.normalized();
    for (auto& line : lines) {
      EXPECT_EQ(line.from, center);
      EXPECT_NEAR(Vector3::Distance(line.to, center), 0.5f, 1e-4f);
      // Each line runs back from the tip at 30° to the reversed direction: -0.5 × cos 30° is about
      // -0.433.
      EXPECT_NEAR(Vector3::Dot(line.to - center, d), -0.5f * std::cos(30 * 3.14159265f / 180), 1e-3f);
    }
    EXPECT_NEAR(Vector3::Distance(lines[0].to, lines[1].to), 0.5f, 1e-3f);  // 2 × 0.5 × sin 30°
  }
}

}  // namespace
