/*
 * Checks the parts of a pursuit without running one: the randomizer's draws and health sums, the
 * fill of the health bar and the moves of the two cameras. The shared fixture builds an inactive
 * mission with its randomizer, one possible place and one possible car, which leaves the health
 * factor as the only thing a draw can vary. Tests call the randomizer directly and mark the
 * pursuit completed through GameData where a redraw is to be allowed.
 */
#include "crime_missions/pursuit_mission_randomizer.h"

#include <gtest/gtest.h>

#include "city/city_car_test_support.h"
#include "core/game_data.h"
#include "core/spawn_points.h"
#include "crime_missions/motion_camera.h"
#include "crime_missions/pursuit_ai.h"
#include "crime_missions/pursuit_camera.h"
#include "crime_missions/pursuit_mission.h"
#include "crime_missions/register_crime_missions.h"
#include "driving/vexa_ai_waypoints_container.h"
#include "engine/math/random.h"
#include "engine/object/game_object.h"
#include "engine/render/camera.h"
#include "missions/register_missions.h"

namespace {

class PursuitPartsTest : public CityCarTest {
 protected:
  void SetUp() override {
    CityCarTest::SetUp();
    RegisterMissionTypes(engine::TypeRegistry::Global());
    RegisterCrimeMissionTypes(engine::TypeRegistry::Global());
    GameData::Load();
    engine::GameObject& go = Make("Pursuit");
    // The object stays inactive; the tests call RefreshPursuitConfig themselves instead of relying
    // on OnEnable or the finish event.
    go.SetActive(false);
    pursuit = &go.AddComponent<PursuitMission>();
    pursuit->missionID = "pursuit_test";
    pursuit->timerAtStart = false;
    randomizer = &go.AddComponent<PursuitMissionRandomizer>();
    randomizer->mission.Reset(pursuit);
    PursuitMissionRandomizer::Config place;
    place.waypoints.Reset(&Make("Circuit").AddComponent<Vexa_AIWaypointsContainer>());
    place.spawn.Reset(&Make("Spawn").AddComponent<SpawnPoints>());
    place.missionPlace.Reset(&Make("Meeting").transform());
    randomizer->configs.push_back(place);
    // In field order: car, tier 1, mass 1100, health 800, bonus 200. Health and bonus add up to
    // 1000, so a suspect's health reads directly as the curve's factor in thousandths.
    randomizer->randomAI.push_back({"car_2107", 1, 1100, 800, 200});
    // Equal bounds fix the number of suspects at two, whatever the seed.
    randomizer->minCount = randomizer->maxCount = 2;
  }

  // Replaces a played success: without this flag RefreshPursuitConfig returns at its first check.
  void Complete() { GameData::SetInt(Mission::CompletedKey(pursuit->missionID), 1); }

  PursuitMission* pursuit = nullptr;
  PursuitMissionRandomizer* randomizer = nullptr;
};

TEST_F(PursuitPartsTest, HealthFollowsTheCarsMassAndAZeroMassKeepsIt) {
  struct Case {
    int mass, health, expected;
  };
  // Mass 2200 gives 1000 ÷ 2200 × 1100 = 500, and mass 1300 gives 846.15, rounded to 846. The
  // masses 0 and -5 are skipped, so their 777 must survive.
  const Case cases[] = {{1100, 0, 1000}, {2200, 0, 500}, {1300, 0, 846}, {0, 777, 777}, {-5, 777, 777}};
  for (const Case& c : cases) {
    randomizer->randomAI = {{"car_2107", 0, c.mass, c.health, 0}};
    randomizer->CalculateHealth();
    EXPECT_EQ(randomizer->randomAI[0].health, c.expected) << c.mass;
  }
}

TEST_F(PursuitPartsTest, ANeverCompletedPursuitKeepsItsSceneSetup) {
  // Refused at the completion check, so aiCars still holds the mission's one default entry and the
  // circuit stays unset.
  randomizer->RefreshPursuitConfig();
  ASSERT_EQ(pursuit->aiCars.size(), 1u);
  EXPECT_EQ(pursuit->aiCars[0].car, "car_2107");
  EXPECT_EQ(pursuit->aiCars[0].health, 1000);
  EXPECT_FALSE(pursuit->waypoints);
  // Completed, but with nothing to draw from: the scene setup stays too.
  Complete();
  // configs still holds its place, so the empty car list alone has to stop the draw before aiSpawn
  // is written.
  randomizer->randomAI.clear();
  randomizer->RefreshPursuitConfig();
  EXPECT_EQ(pursuit->aiCars.size(), 1u);
  EXPECT_FALSE(pursuit->aiSpawn);
}

TEST_F(PursuitPartsTest, TwoSuspectsGetTheCurvesHealthAroundTwo) {
  Complete();
  // Thirty seeds spread the random offset over its range; the seed is printed on a failure so that
  // the draw can be repeated.
  for (int seed = 1; seed <= 30; ++seed) {
    engine::Random::InitState(seed);
    randomizer->RefreshPursuitConfig();
    ASSERT_EQ(pursuit->aiCars.size(), 2u);
    for (const auto& suspect : pursuit->aiCars) {
      EXPECT_EQ(suspect.tear, 1);
      // The largest offset reads the curve at 2.2, factor 1.176, and the smallest at 1.8, factor
      // 1.324; times 1000 these are the two limits.
      EXPECT_GE(suspect.health, 1176) << seed;
      EXPECT_LE(suspect.health, 1324) << seed;
    }
  }
  EXPECT_EQ(pursuit->waypoints.Get(), randomizer->configs[0].waypoints.Get());
  EXPECT_EQ(pursuit->aiSpawn.Get(), randomizer->configs[0].spawn.Get());
  EXPECT_EQ(pursuit->missionPlace.Get(), randomizer->configs[0].missionPlace.Get());
}

TEST_F(PursuitPartsTest, TheDefaultCurveScalesOneToThreeSuspects) {
  struct Case {
    float count, factor;
  };
  // Between its flat keys the curve eases: at 1.8 it is 0.4 of the way, 3 × 0.16 − 2 × 0.064 =
  // 0.352, and 1.5 − 0.5 × 0.352 = 1.324. Counts 0 and 4 lie outside the keys and take the value
  // of the nearer one.
  const Case cases[] = {{0, 1.5f}, {1, 1.5f}, {2, 1.25f}, {1.8f, 1.324f}, {2.2f, 1.176f}, {3, 1}, {4, 1}};
  for (const Case& c : cases) EXPECT_NEAR(randomizer->aiHealthMultiplier.Evaluate(c.count), c.factor, 1e-3f) << c.count;
}

TEST_F(PursuitPartsTest, TheHealthBarFillsByTheShareOfHealthLeft) {
  struct Case {
    int current, full;
    float fill;
  };
  // A full health of 0 must give an empty bar instead of a division by zero, even with 150 health
  // left.
  const Case cases[] = {{250, 1000, 0.25f}, {1000, 1000, 1}, {0, 1000, 0}, {0, 0, 0}, {150, 0, 0}};
  for (const Case& c : cases) EXPECT_FLOAT_EQ(PursuitAI::HealthFill(c.current, c.full), c.fill) << c.current;
}

TEST_F(PursuitPartsTest, ThePursuitCameraTakesOverWhereTheCarCameraStandsAndTurnsToItsTarget) {
  engine::GameObject& rig = Make("Rig", {10, 0, 0});
  engine::GameObject& carCam = Make("CarCamera");
  carCam.transform().SetParent(&rig.transform(), false);
  // Under the rig at x = 10 this puts the car camera at (10, 2, -5) in the world, 45 units from
  // the wreck.
  carCam.transform().SetLocalPosition({0, 2, -5});
  auto& from = carCam.AddComponent<engine::Camera>();
  from.fieldOfView = 70;
  engine::GameObject& target = Make("Wreck", {10, 2, 40});
  engine::GameObject& shot = Make("PursuitCamera");
  shot.AddComponent<engine::Camera>();
  auto& camera = shot.AddComponent<PursuitCamera>();
  // Off beforehand, so that the active state checked below can only come from Show.
  shot.SetActive(false);

  camera.Show(&from, &target.transform(), PursuitMission::PURSUIT_CAMERA_FOV);
  EXPECT_TRUE(shot.ActiveSelf());
  EXPECT_FALSE(from.Enabled());
  EXPECT_EQ(shot.transform().Parent(), &rig.transform());
  EXPECT_NEAR((shot.transform().Position() - carCam.transform().Position()).magnitude(), 0, 1e-4f);
  // The shot opens with the car camera's 70 degrees, not the requested 50, so the change of camera
  // shows no jump in zoom.
  EXPECT_FLOAT_EQ(shot.GetComponent<engine::Camera>()->fieldOfView, 70);
  const engine::Vector3 stood = shot.transform().Position();
  // Three seconds lie within the 3.5 s of the success shot, so the turn and zoom have to be nearly
  // done by then.
  world.StepSeconds(3);
  // Only turned and zoomed: it looks at the wreck, near 50 degrees, where it was put.
  EXPECT_NEAR((shot.transform().Position() - stood).magnitude(), 0, 1e-4f);
  const engine::Vector3 look = (target.transform().Position() - stood).normalized();
  EXPECT_GT(engine::Vector3::Dot(shot.transform().Forward(), look), 0.99f);
  EXPECT_NEAR(shot.GetComponent<engine::Camera>()->fieldOfView, 50, 2);

  // Hide has to undo each part of Show: the shot goes off, the car camera comes back on and the
  // shot leaves the rig.
  camera.Hide();
  EXPECT_FALSE(shot.ActiveSelf());
  EXPECT_TRUE(from.Enabled());
  EXPECT_EQ(shot.transform().Parent(), nullptr);
}

TEST_F(PursuitPartsTest, TheMotionCameraFliesToItsTargetNeverPastIt) {
  engine::GameObject& start = Make("From", {0, 5, 0});
  engine::GameObject& end = Make("To", {0, 5, 30});
  engine::GameObject& flyer = Make("Flight");
  auto& camera = flyer.AddComponent<MotionCamera>();
  flyer.SetActive(false);
  // At 10 units a second the 30 units take three seconds: z is about 10 after the first second.
  camera.Show(start.transform(), end.transform(), 10);
  EXPECT_TRUE(flyer.ActiveSelf());
  world.StepSeconds(1);
  EXPECT_NEAR(flyer.transform().Position().z, 10, 0.5f);
  // Six seconds in all would carry an unchecked flight to z = 60; exactly 30 shows that it stops
  // on the target.
  world.StepSeconds(5);
  EXPECT_FLOAT_EQ(flyer.transform().Position().z, 30);
  EXPECT_GT(flyer.transform().Forward().z, 0.99f);
  camera.Hide();
  EXPECT_FALSE(flyer.ActiveSelf());
}

}  // namespace
