// The demo city's car theft on the real play scene: the bat by the parked car for a player who
// has none (with its lesson once), the window smashed, the stolen car driven to the escape place
// and the end zone; the stolen car goes at every end and the own car takes its place once taken.
#include <gtest/gtest.h>

#include <string>

#include "city/weapon_manager.h"
#include "city/weapon_pickup.h"
#include "city/weapon_state.h"
#include "core/game_data.h"
#include "core/player_coins.h"
#include "core/scenes/game_controller.h"
#include "crime_missions/carjacking_mission.h"
#include "driving/brokable.h"
#include "driving/vexa_enter_exit_car.h"
#include "engine/math/random.h"
#include "engine/object/game_object.h"
#include "missions/tutorial_mission_stage.h"
#include "tests/play/city_test_support.h"

namespace {

// Plays the car theft by calling the mission directly and by placing cars on its targets, with no
// steering. The fixture prepares the save, loads the city and keeps the mission, the driver and
// the player's own car. Its helpers are the stages that the tests string together: start at the
// meeting place, change cars, finish and reset. Stepping between the stages gives the mission time
// to react. Distances between cars are measured by x and z alone, so a car settling on its wheels
// does not count as moved.
float Flat(const engine::Vector3& a, const engine::Vector3& b) { return engine::Vector2(a.x - b.x, a.z - b.z).magnitude(); }

class CarTheftTest : public city_test::CityTest {
 protected:
  void SetUp() override {
    CityTest::SetUp();
    FirstStart();
    // The mission's saved state has to be in place before LoadCity: it counts as not completed,
    // which also matters for the reward of the first success.
    GameData::SetInt("first_launch_completed", 1);
    GameController::SetPlayerInCarSaved(true);
    GameData::SetInt(Mission::CompletedKey("car_theft"), 0);
    GameData::SetLong(Mission::FinishedKey("car_theft"), 1);
    // A fixed seed makes the random choices the same from run to run.
    engine::Random::InitState(5);
    LoadCity();
    world_.StepSeconds(2);
    theft = engine::GameObject::Find("Missions/CarTheft")->GetComponent<CarjackingMission>();
    ASSERT_NE(theft, nullptr);
    driver = GameController::Instance();
    ASSERT_TRUE(driver && driver->IsPlayerInCar());
    // Kept so that the tests can tell whether the very same object, not just a car of the same
    // kind, is the current one after the theft.
    ownCar = driver->CurrentCar.gameObject.Get();
  }

  // Has the pickup set its weapon before reading it, so a test may call this at any point.
  const WeaponState* Bat() {
    theft->weapon->SetWeapon();
    return theft->weapon->weapon();
  }

  /// Starts the theft and brings the own car to the meeting place, where the run's first target
  /// is set.
  void StartAtThePlace() {
    theft->StartMission();
    // Waits for the start for at most 300 frames, so a mission that never starts fails the ASSERT
    // instead of looping forever.
    for (int frame = 0; frame < 300 && !theft->Started(); ++frame) world_.Step();
    ASSERT_TRUE(theft->Started());
    world_.StepFrames(3);
    ASSERT_TRUE(theft->MissionPlayerCar);
    // It is the current car that is moved, so the player must be in the own car at this point.
    driver->CurrentCar.PlaceAt(*theft->missionPlace);
    world_.StepSeconds(1);
  }

  // The newest entry is taken as the mission's present target; null means that there is none.
  engine::Transform* LastTarget() const {
    return theft->mapTargets.empty() ? nullptr : theft->mapTargets.back().target.Get();
  }

  // A player already in a car is first taken out of it, with a second of steps after each change
  // so that one is over before the next begins.
  void GetInto(Vexa_EnterExitCar* car) {
    if (driver->IsPlayerInCar()) {
      driver->ChangePlayerInCarState(false, driver->CurrentCar.enterExit.Get(), true);
      world_.StepSeconds(1);
    }
    driver->ChangePlayerInCarState(true, car, true);
    world_.StepSeconds(1);
  }

  void Finish(MissionResult result) {
    // The 3 s let the mission's ending play out before the reset, which makes it ready for another
    // start in the same test.
    theft->FinishMission(result);
    world_.StepSeconds(3);
    theft->ForceReset();
    world_.Step();
  }

  CarjackingMission* theft = nullptr;
  GameController* driver = nullptr;
  engine::GameObject* ownCar = nullptr;
};

TEST_F(CarTheftTest, AFirstTimePlayerIsTaughtToTakeTheBatOnceAndTheLessonIsStored) {
  ASSERT_NE(Bat(), nullptr);
  TutorialMissionStage* lesson = theft->tutorial.Get();
  ASSERT_NE(lesson, nullptr);
  int started = 0;
  const int token = TutorialMissionStage::onTutorialStageStart.Subscribe([&](TutorialMissionStage* s) {
    if (s == lesson) ++started;
  });
  struct Case {
    // Lessons are counted over the whole test, not per run: the counter is never set back, so 1 in
    // the second case means that no new lesson began.
    int lessons;
    int stored;
  };
  // The second run takes the bat again (given back in between) and is not taught again.
  for (const Case& c : {Case{1, 1}, Case{1, 1}}) {
    // Taking the bat away puts both runs in the same starting state; only the stored lesson
    // differs.
    Bat()->SetAvailable(false);
    StartAtThePlace();
    EXPECT_TRUE(theft->weapon->gameObject().ActiveSelf());
    EXPECT_EQ(LastTarget(), &theft->weapon->transform());
    theft->weapon->Interact();
    world_.StepFrames(2);
    EXPECT_TRUE(Bat()->Available());
    // Picking the bat up and holding it are separate steps; the next one, choosing it by its id,
    // puts it in hand.
    EXPECT_EQ(WeaponManager::CurrentWeapon(), nullptr);  // owned, not in hand
    EXPECT_EQ(LastTarget(), theft->doorHitPosition.Get());
    WeaponManager::Instance()->OnWeaponSelected("bat");
    world_.Step();
    EXPECT_EQ(started, c.lessons);
    EXPECT_EQ(GameData::GetInt(theft->TutorialKey()), c.stored);
    Finish(MissionResult::CANCEL);
  }
  // The handler refers to locals of this test and the event is static, so it must not stay
  // subscribed.
  TutorialMissionStage::onTutorialStageStart.Unsubscribe(token);
  EXPECT_EQ(theft->TutorialKey(), "car_theft_tutorial");
}

TEST_F(CarTheftTest, AnOwnedWeaponHidesThePickupAndTheWindowIsTheFirstTarget) {
  Bat()->SetAvailable(true);
  StartAtThePlace();
  EXPECT_FALSE(theft->weapon->gameObject().ActiveSelf());
  EXPECT_EQ(LastTarget(), theft->doorHitPosition.Get());
  // The window is the made car's own, whole at the start.
  ASSERT_NE(theft->Door(), nullptr);
  // Ties the window to the car made for this run, and not to some other car in the city.
  EXPECT_EQ(theft->Door()->GetComponentInParent<Vexa_EnterExitCar>(), theft->MissionPlayerCar.enterExit.Get());
  EXPECT_FALSE(theft->Door()->IsBroken());
  Finish(MissionResult::CANCEL);
}

TEST_F(CarTheftTest, TheClockRunsFromTheBreakOrTheFirstGetInToTheEscapeAndTheOwnCarTakesTheStolenOnesPlace) {
  Bat()->SetAvailable(true);
  // The first pass starts the clock by breaking the window, the second leaves the window whole and
  // starts it by getting in.
  for (bool smash : {true, false}) {
    SCOPED_TRACE(smash);
    const int coins = PlayerCoins::Coins();
    StartAtThePlace();
    EXPECT_FALSE(theft->IsTimerActive());
    if (smash) {
      theft->Door()->Hit(nullptr, nullptr);
      world_.Step();
      EXPECT_TRUE(theft->IsTimerActive());
    }
    engine::Ref<engine::GameObject> stolen(theft->MissionPlayerCar.gameObject.Get());
    GetInto(theft->MissionPlayerCar.enterExit.Get());
    EXPECT_TRUE(theft->IsCarJacked());
    EXPECT_TRUE(theft->IsTimerActive());
    theft->MissionPlayerCar.PlaceAt(*theft->escapePlace);
    world_.StepSeconds(1);
    EXPECT_TRUE(theft->IsPlayerEscaped());
    EXPECT_FALSE(theft->IsTimerActive());
    EXPECT_EQ(LastTarget(), theft->endTrigger.Get());
    // Copied before the finish, because the stolen car and its transform are gone afterwards.
    const engine::Vector3 last = theft->MissionPlayerCar.transform->Position();
    theft->FinishMission(MissionResult::SUCCESS);
    world_.StepSeconds(3);
    // The pass with the smash is also the first success on this save and pays 2000; the second
    // pays 1000. The coins are read anew in each pass.
    EXPECT_EQ(PlayerCoins::Coins() - coins, smash ? 2000 : 1000);
    EXPECT_FALSE(stolen);
    EXPECT_EQ(driver->CurrentCar.gameObject.Get(), ownCar);
    EXPECT_TRUE(driver->IsPlayerInCar());
    EXPECT_LT(Flat(ownCar->transform().Position(), last), 0.5f);
    theft->ForceReset();
    world_.Step();
  }
}

TEST_F(CarTheftTest, ACancelBeforeTheCarIsTakenLeavesTheOwnCarAndRemovesTheStolenOne) {
  Bat()->SetAvailable(true);
  StartAtThePlace();
  // Read after the start, so this is the meeting place where the own car was put, not where it
  // stood on loading.
  const engine::Vector3 parked = ownCar->transform().Position();
  engine::Ref<engine::GameObject> stolen(theft->MissionPlayerCar.gameObject.Get());
  // The window is broken but nobody gets in, so the theft has begun without the stolen car
  // becoming the current one.
  theft->Door()->Hit(nullptr, nullptr);
  Finish(MissionResult::CANCEL);
  EXPECT_FALSE(stolen);
  EXPECT_LT(Flat(ownCar->transform().Position(), parked), 0.3f);
  EXPECT_EQ(driver->CurrentCar.gameObject.Get(), ownCar);
}

}  // namespace
