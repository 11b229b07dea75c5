/*
 * Drives, carries and parks cars in a stepped world and compares the odometer's live sums with the
 * saved game and the local game services. Most cases store a starting distance first, because the
 * first odometer of a world loads the total as it wakes. A car's own distance is loaded again at
 * the first counted step, once its id is known.
 */
#include "driving/odometer.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/game_data.h"
#include "core/string_extensions.h"
#include "driving/car_dynamics_tracker.h"
#include "driving/driving_test_support.h"
#include "driving/vexa_enter_exit_car.h"
#include "engine/log/debug.h"
#include "engine/log/format.h"
#include "engine/platform/game_services.h"
#include "services/social_constants.h"
#include "services/social_instance.h"

namespace {

const char* const kMileage[] = {SocialConstants::achievement_ar_mileage_10_km, SocialConstants::achievement_ar_mileage_50_km,
                                SocialConstants::achievement_ar_mileage_200_km,
                                SocialConstants::achievement_ar_mileage_1000_km};

class OdometerTest : public DrivingTest {
 protected:
  void SetUp() override {
    DrivingTest::SetUp();
    GameData::Load();
    MakeSocialFacade();
  }
  // The run's game-services facade, as the start-up scene leaves it; the tests sign in by hand.
  static void MakeSocialFacade() {
    engine::GameObject* social = engine::GameObject::Create("SocialInstance");
    // The object is inactive while the component is added, so autoConnect is already false when
    // the object is activated.
    social->SetActive(false);
    social->AddComponent<SocialInstance>().autoConnect = false;
    social->SetActive(true);
  }
  void ResetGame() override {
    GameData::Unload();
    engine::LocalGameServices::Instance().Reset();
  }

  // Builds the key independently of the odometer's own format constant, so a change to the stored
  // name fails here instead of losing players' distances.
  static std::string CarKey(const std::string& id) { return StringExtensions::GetStableHashString(id + "_passed_distance"); }

  /// A test car with its get-in component and odometer, the player in it.
  Odometer& MakeCountedCar(const std::string& id, const engine::Vector3& position = {0, 0.45f, 0}) {
    Vexa_CarControllerV3& car = MakeCar({}, false, position);
    // The get-in component has to be there before the odometer is added, because the odometer
    // looks it up when it wakes.
    car.gameObject().AddComponent<Vexa_EnterExitCar>().isPlayerIn = true;
    Odometer& odometer = car.gameObject().AddComponent<Odometer>();
    odometer.carId = id;  // named after it woke, as the car's creator does
    return odometer;
  }

  /// Player out, the car carried `metres` along x, player back in; one step.
  static void CarryOutOfCar(engine::World& w, Odometer& odometer, float metres) {
    // While the player is out, the odometer returns before updating its previous position. The
    // whole carry is therefore counted at once in the last step, which spares driving the
    // distance.
    odometer.enterExit->isPlayerIn = false;
    w.Step();
    engine::Transform& t = odometer.transform();
    t.SetPosition(t.Position() + engine::Vector3(metres, 0, 0));
    w.Step();
    odometer.enterExit->isPlayerIn = true;
    w.Step();
  }

  engine::LocalGameServices& services = engine::LocalGameServices::Instance();
};

TEST_F(OdometerTest, AKilometreDrivenCountsPerCarAndInTotalUnderTheirKeys) {
  GameData::SetFloat(CarKey("car_b"), 5);
  GameData::SetFloat("total_distance_passed", 7);
  struct Case {
    const char* id;
    float storedKm;  // car_a was never stored
  };
  // The world's total is loaded once, by the first car's odometer, and runs on through the second:
  // 7 km becomes about 8, then about 9.
  float total = 7;
  float x = 0;
  for (const Case& c : {Case{"car_a", 0}, Case{"car_b", 5}}) {
    Odometer& odometer = MakeCountedCar(c.id, {x, 0.45f, 0});
    Vexa_CarControllerV3& car = *odometer.gameObject().GetComponent<Vexa_CarControllerV3>();
    const engine::Vector3 start = car.transform().Position();
    // The loop measures the straight line from the start while the odometer adds up step lengths.
    // The tolerance of 0.01 km allows 10 m between them.
    while (engine::Vector3::Distance(car.transform().Position(), start) < 1000) {
      SetSpeed(car, 100);
      world.Step();
    }
    const float driven = engine::Vector3::Distance(car.transform().Position(), start) / 1000;
    EXPECT_NEAR(odometer.mDistancePassed, c.storedKm + driven, 0.01f) << c.id;
    total += driven;
    EXPECT_NEAR(Odometer::mTotalDistancePassed(), total, 0.01f * 2) << c.id;
    // Leaving the world's play stores both sums.
    odometer.gameObject().SetActive(false);
    EXPECT_NEAR(GameData::GetFloat(CarKey(c.id)), c.storedKm + driven, 0.01f) << c.id;
    EXPECT_NEAR(GameData::GetFloat("total_distance_passed"), total, 0.01f * 2) << c.id;
    EXPECT_FLOAT_EQ(odometer.DistancePassed(), GameData::GetFloat(CarKey(c.id)));
    x += 50;
  }
  Odometer::ClearDistance("car_b");
  EXPECT_FALSE(GameData::HasKey(CarKey("car_b")));
}

TEST_F(OdometerTest, WholeKilometresStepTheFourAchievementsWhenSignedIn) {
  for (bool signedIn : {false, true}) {
    engine::World w;  // each world loads the total afresh
    // With the frame as long as the physics step, one Step call makes one physics step.
    w.settings().frameTime = w.settings().fixedDeltaTime;
    services.Reset();
    services.SetSignedIn(signedIn);
    MakeSocialFacade();
    // The stored 9.99 km counts as 9 kilometres already credited, so the next whole kilometre is
    // only 10 m away.
    GameData::SetFloat("total_distance_passed", 9.99f);
    Odometer::ClearDistance("car_a");
    Odometer& odometer = MakeCountedCar("car_a");
    struct Step {
      float metres;  // carried while out of the car, counted on getting back in
      int steps;     // achievement steps so far
    };
    // The total goes 9.99 + 0.02 = 10.01, a new kilometre and one step; then 10.98, still within
    // the tenth; then 11.01, the second step. The car's own sum starts from 0 and ends at 1.02.
    for (const Step& s : {Step{20, 1}, Step{970, 1}, Step{30, 2}}) {
      CarryOutOfCar(w, odometer, s.metres);
      for (const char* id : kMileage) EXPECT_EQ(services.AchievementSteps(id), signedIn ? s.steps : 0) << id;
    }
    EXPECT_NEAR(Odometer::mTotalDistancePassed(), 11.01f, 0.001f);
    EXPECT_EQ(Odometer::mTotalPassedKilometers(), 11);
    EXPECT_NEAR(odometer.mDistancePassed, 1.02f, 0.001f);
  }
}

TEST_F(OdometerTest, MovingWhileOutCountsNothingUntilTheNextStepInside) {
  Odometer& odometer = MakeCountedCar("car_a");
  odometer.enterExit->isPlayerIn = false;
  world.Step();
  // These 300 m are made outside the car, so the sum stays at exactly 0 until the first step with
  // the player back inside adds them as 0.3 km.
  odometer.transform().SetPosition(odometer.transform().Position() + engine::Vector3(0, 0, 300));
  world.StepSeconds(1);
  EXPECT_EQ(odometer.mDistancePassed, 0);
  odometer.enterExit->isPlayerIn = true;
  world.Step();
  EXPECT_NEAR(odometer.mDistancePassed, 0.3f, 0.001f);
}

TEST_F(OdometerTest, TheTotalGoesToTheBoardInThousandsOfKilometresEveryTenSeconds) {
  GameData::SetFloat("total_distance_passed", 1234.5f);
  services.SetSignedIn(true);
  Odometer& odometer = MakeCountedCar("car_a");
  // A kinematic body is not moved by forces, so the car stands still and the total keeps its
  // stored value throughout.
  odometer.gameObject().GetComponent<engine::Rigidbody>()->isKinematic = true;
  // Once as game time passes each multiple of 10 s.
  for (auto [seconds, reports] : {std::pair{0.5f, 0}, std::pair{9.0f, 0}, std::pair{1.0f, 1}, std::pair{10.0f, 2}}) {
    // The checks fall at 0.5, 9.5, 10.5 and 20.5 s, half a second clear of the multiples of 10 s,
    // so rounding of the time cannot change the expected counts.
    world.StepSeconds(seconds);
    EXPECT_EQ(services.ScoresReported(SocialConstants::leaderboard_ax_car_mileage), reports);
  }
  // 1234.5 km is 1.2345 thousand; kept with two decimals, it reaches the board as 123 hundredths.
  EXPECT_EQ(services.LastScore(SocialConstants::leaderboard_ax_car_mileage), 123);
  EXPECT_FLOAT_EQ(GameData::GetFloat("total_distance_passed"), 1234.5f);
}

TEST_F(OdometerTest, ADamagedStoredDistanceCountsFromZero) {
  int n = 0;
  // One value for each way to be unusable: not a number, negative, and above the odometer's upper
  // bound.
  for (float bad : {std::nanf(""), -3.0f, 1e20f}) {
    const std::string id = "car_" + std::to_string(n++);
    GameData::SetFloat(CarKey(id), bad);
    engine::LogCapture log;
    Odometer& odometer = MakeCountedCar(id, {n * 10.0f, 0.45f, 0});
    world.Step();
    EXPECT_EQ(odometer.mDistancePassed, 0) << bad;
    // The car wakes without an id, and nothing is stored under that key. The damaged value is
    // first read when the step picks up the id, which gives the single warning.
    EXPECT_EQ(log.Count(engine::LogType::Warning, "Odometer"), 1) << bad;
  }
}

}  // namespace
