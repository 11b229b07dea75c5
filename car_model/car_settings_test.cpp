/*
 * Tests the catalogue searches against the shipped cars, and the lock rules, cloning and model
 * creation against mostly hand-built entries. The hand-built cars share the id test_car, and so
 * one stored availability flag. Missions are completed by writing game data directly, while the
 * user's email and the remote list come from providers that a test installs and TearDown clears.
 */
#include "car_model/car_settings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "car_model/car_model_test_support.h"
#include "car_model/car_state_holder.h"
#include "car_model/lock_services.h"
#include "core/string_extensions.h"
#include "engine/log/debug.h"
#include "engine/object/game_object.h"
#include "engine/runtime/world.h"

namespace {

class CarSettingsTest : public CarModelTest {
 protected:
  // The providers are installed through static setters and one captures a test's local variable by
  // reference, so they must be replaced before the next test runs.
  void TearDown() override {
    LockServices::SetUserEmailProvider({});
    LockServices::SetRemoteSettingProvider({});
    CarModelTest::TearDown();
  }
  static CarState Car(LockType primary, LockType lock, std::string mission = "m1") {
    CarState car;
    car.id = "test_car";
    car.primaryLock = primary;
    car.lockType = lock;
    car.missionId = std::move(mission);
    return car;
  }
  // Writes the flag a finished mission leaves: for m1 the key is m1_completed.
  static void CompleteMission(const std::string& id) { GameData::SetInt(id + "_completed", 1); }
};

TEST_F(CarSettingsTest, ShippedCatalogueCoversEveryLockAndStartsWithTheFirstDefaultCar) {
  CarSettings* cars = CarSettings::Instance();
  ASSERT_NE(cars, nullptr);
  ASSERT_GE(cars->cars.size(), 6u);
  EXPECT_EQ(cars->cars[0].id, "car_priora");
  std::vector<LockType> seen;
  for (const CarState& c : cars->cars) {
    seen.push_back(c.lockType);
    seen.push_back(c.primaryLock);
  }
  // Both locks of every car were collected above, so a lock type counts as covered whether it is
  // used as primary or as second lock.
  for (LockType t : {LockType::NONE, LockType::MONEY, LockType::AD, LockType::MISSION, LockType::SOCIAL,
                     LockType::LOCKED_ALWAYS, LockType::BLUEPRINTS})
    EXPECT_NE(std::find(seen.begin(), seen.end(), t), seen.end()) << static_cast<int>(t);
  EXPECT_EQ(CarSettings::FindCarById("car_sedan")->cost, 15000);
  EXPECT_EQ(CarSettings::FindCarById("car_priora"), &cars->cars[0]);
  EXPECT_EQ(CarSettings::FindCarById("CAR_PRIORA"), nullptr);  // exact, case-sensitive
  EXPECT_EQ(CarSettings::FindCarById(""), nullptr);
  EXPECT_EQ(CarSettings::FindCarById("no_such_car"), nullptr);
  EXPECT_EQ(CarSettings::FindFirstAvailable(), &cars->cars[0]);
}

TEST_F(CarSettingsTest, AvailabilityPerLockType) {
  struct Case {
    LockType primary, lock;
    bool missionDone;
    bool expected;
  };
  // Columns are primary lock, second lock, mission done and expected availability. Both locks must
  // let the car through, so a finished mission does not help a car whose other lock stays shut.
  const Case cases[] = {
      {LockType::NONE, LockType::NONE, false, true},
      {LockType::NONE, LockType::MONEY, false, false},
      {LockType::NONE, LockType::AD, false, false},
      {LockType::NONE, LockType::BLUEPRINTS, true, false},
      {LockType::NONE, LockType::MISSION, false, false},
      {LockType::NONE, LockType::MISSION, true, true},
      {LockType::NONE, LockType::SOCIAL, false, true},
      {LockType::NONE, LockType::LOCKED_ALWAYS, true, false},
      {LockType::MISSION, LockType::NONE, false, false},
      {LockType::MISSION, LockType::NONE, true, true},
      {LockType::LOCKED_ALWAYS, LockType::NONE, true, false},
      {LockType::SOCIAL, LockType::NONE, true, false},  // nobody signed in
  };
  for (const Case& c : cases) {
    // Every case ends by storing 1 for test_car, which would open the next case's car whatever its
    // locks, so the data is reloaded first.
    GameData::Unload();
    GameData::Load();
    if (c.missionDone) CompleteMission("m1");
    CarState car = Car(c.primary, c.lock);
    EXPECT_EQ(car.Available(), c.expected) << static_cast<int>(c.primary) << "/" << static_cast<int>(c.lock);
    car.SetAvailable(true);  // bought, won or granted once
    EXPECT_TRUE(car.Available());
    // Spells the key out instead of calling UniquePrefsTag, so a change to the prefix or the
    // hashing of saved keys fails here.
    EXPECT_EQ(GameData::GetInt(StringExtensions::GetStableHashString("car_available_test_car")), 1);
  }
}

TEST_F(CarSettingsTest, StoredFlagComesFirstAndSellingStoresMinusOne) {
  // Both locks refuse for good, so only the stored 1 can make this car available.
  CarState never = Car(LockType::LOCKED_ALWAYS, LockType::LOCKED_ALWAYS);
  never.SetAvailable(true);
  EXPECT_TRUE(never.Available());

  CarState mission = Car(LockType::NONE, LockType::MISSION);
  CompleteMission("m1");
  // Stores -1, which sends Available on to the locks instead of refusing outright.
  mission.SetAvailable(false);
  EXPECT_EQ(GameData::GetInt(mission.UniquePrefsTag()), -1);
  EXPECT_TRUE(mission.Available());  // the mission still counts

  // This single flag stands in for any mission: the mission named other was never completed, yet
  // both of the car's locks open.
  GameData::SetInt(StringExtensions::GetStableHashString("all_missions_completed"), 1);
  EXPECT_TRUE(Car(LockType::MISSION, LockType::MISSION, "other").Available());
  EXPECT_TRUE(Car(LockType::NONE, LockType::MONEY).IsAvailableToSell());
  EXPECT_TRUE(Car(LockType::NONE, LockType::BLUEPRINTS).IsAvailableToSell());
  EXPECT_FALSE(Car(LockType::NONE, LockType::AD).IsAvailableToSell());
}

TEST_F(CarSettingsTest, SocialLockComparesExactPiecesOfTheRemoteList) {
  std::string email;
  // Captured by reference, so each email assigned in the loop is what the next check sees.
  LockServices::SetUserEmailProvider([&] { return email; });
  LockServices::SetRemoteSettingProvider([](std::string_view key) {
    return key == "test_car" ? std::string("a@x.org,b@x.org, c@x.org") : std::string();
  });
  CarState car = Car(LockType::SOCIAL, LockType::NONE);
  struct Case {
    const char* email;
    bool expected;
  };
  for (Case c : {Case{"b@x.org", true}, Case{"a@x.org", true}, Case{"B@x.org", false}, Case{"c@x.org", false},
                 Case{" c@x.org", true}, Case{"", false}}) {
    email = c.email;
    EXPECT_EQ(car.PrimaryAvailable(), c.expected) << c.email;
  }
}

TEST_F(CarSettingsTest, CloserTearPrefersTheLowestOfEqualDistances) {
  CarState car;
  car.tuningTearsWeights = {100, 120, 120};
  // Tiers 1 and 2 both match exactly; the lower index wins.
  EXPECT_EQ(CarSettings::FindCloserCarTear(car, 120), 1);
  // 110 lies 10 from both 100 and 120, so the tie goes to tier 0.
  EXPECT_EQ(CarSettings::FindCloserCarTear(car, 110), 0);
  EXPECT_EQ(CarSettings::FindCloserCarTear(CarState{}, 110), 0);
}

TEST_F(CarSettingsTest, WeightSearchSpreadIsStrict) {
  CarSettings* cars = CarSettings::Instance();
  ASSERT_NE(cars, nullptr);
  // car_priora weighs 180..280 in steps of 25: 230 is exact, 242 is 12 from 230 or 255.
  auto exact = CarSettings::FindCarsByCloserWeight(230, 1);
  ASSERT_FALSE(exact.empty());
  EXPECT_EQ(exact[0].first->id, "car_priora");
  // Weights run 180, 205, 230, so 230 is index 2, at distance 0 and below the spread of 1.
  EXPECT_EQ(exact[0].second, 2);
  std::vector<std::string> ids{"car_priora"};
  // Tier 2 weighs 230, which is 12 from 242: not below a spread of 12, but below the 13 used next.
  EXPECT_TRUE(CarSettings::FindCarsByCloserWeight(ids, 242, 12).empty());
  auto wide = CarSettings::FindCarsByCloserWeight(ids, 242, 13);
  ASSERT_EQ(wide.size(), 1u);
  EXPECT_EQ(wide[0].second, 2);
}

TEST_F(CarSettingsTest, CloneIsADeepCopy) {
  const CarState* car = CarSettings::FindCarById("car_sport");
  ASSERT_NE(car, nullptr);
  CarState copy = car->Clone();
  EXPECT_EQ(copy.id, car->id);
  EXPECT_EQ(copy.tuningTearsWeights, car->tuningTearsWeights);
  EXPECT_EQ(copy.missionId, "drag_race_1");
  // Changes the copy alone; if both shared one list, the catalogue's entry would change with it.
  copy.tuningTearsWeights[0] = 1;
  EXPECT_NE(car->tuningTearsWeights[0], 1);
}

TEST_F(CarSettingsTest, UnknownTemplateLogsAndMakesNothing) {
  engine::World world;
  engine::LogCapture log;
  CarState car = Car(LockType::NONE, LockType::NONE);
  car.gameModel = "prefabs/cars/no_such_template";
  EXPECT_EQ(car.InstantiateGameModel({}, {}, nullptr), nullptr);
  // The log must name the template, since the null result alone does not tell which one was
  // absent.
  EXPECT_TRUE(log.Contains("no_such_template"));
  // An empty name ends in the same null result as an unknown one.
  car.aiModel = "";
  EXPECT_EQ(car.InstantiateAIModel({}, {}, nullptr), nullptr);
}

}  // namespace
