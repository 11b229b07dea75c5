// The demo city's victim scene on the real play scene: three bandits hold a victim; tapping the
// victim sides with the mafia (the body ends in the trunk), tapping the bandits sides with the
// victim (each sent off, the rest hostile, then the victim takes a seat and walks off at the end).
#include <gtest/gtest.h>

#include <string>

#include "core/game_data.h"
#include "core/player_coins.h"
#include "core/scenes/game_controller.h"
#include "crime_missions/victim_mission.h"
#include "driving/button_thumb.h"
#include "driving/car_behaviour.h"
#include "driving/car_part.h"
#include "driving/sit_place.h"
#include "driving/trunk_item.h"
#include "driving/vexa_enter_exit_car.h"
#include "engine/animation/animator.h"
#include "engine/log/debug.h"
#include "engine/math/random.h"
#include "engine/object/game_object.h"
#include "engine/widgets/text.h"
#include "missions/mission_human.h"
#include "missions/mission_ui.h"
#include "tests/play/city_test_support.h"

namespace {

class VictimTest : public city_test::CityTest {
 protected:
  void SetUp() override {
    CityTest::SetUp();
    FirstStart();
    GameData::SetInt("first_launch_completed", 1);
    GameController::SetPlayerInCarSaved(true);
    GameData::SetInt(Mission::CompletedKey("victim_rescue"), 0);
    GameData::SetLong(Mission::FinishedKey("victim_rescue"), 1);
    engine::Random::InitState(5);
    LoadCity();
    world_.StepSeconds(2);
    job = engine::GameObject::Find("Missions/VictimRescue")->GetComponent<VictimMission>();
    ASSERT_NE(job, nullptr);
    driver = GameController::Instance();
    ASSERT_TRUE(driver && driver->IsPlayerInCar());
  }

  /// Starts the job with the own car at the place, so the arrival is seen at once.
  void StartAtThePlace() {
    driver->CurrentCar.PlaceAt(*job->missionPlace);
    world_.StepSeconds(0.5f);
    job->StartMission();
    for (int frame = 0; frame < 300 && !job->Started(); ++frame) world_.Step();
    ASSERT_TRUE(job->Started());
    world_.StepSeconds(1);
  }

  /// Steps until the condition holds, at most `limit` seconds.
  template <class F>
  bool Until(F done, float limit) {
    for (float t = 0; t < limit && !done(); t += 1.0f / 60) world_.Step();
    return done();
  }

  int Stage(MissionHuman& human) const { return human.animator ? human.animator->GetInteger("stage") : -1; }

  void ClickBandit(int i) {
    ButtonThumb* button = job->bandits[i]->GetComponentInChildren<ButtonThumb>(true);
    ASSERT_NE(button, nullptr);
    button->onClick.Invoke();
    world_.Step();
  }

  VictimMission* job = nullptr;
  GameController* driver = nullptr;
};

TEST_F(VictimTest, EachSidePaysItsOwnRewardAndTheVictimEndsAsThatSideWants) {
  EXPECT_EQ(job->GetReward(), 500);
  struct Case {
    bool rescue;
    int paid;  // the first win is doubled
  };
  for (const Case& c : {Case{true, 2000}, Case{false, 500}}) {
    SCOPED_TRACE(c.rescue);
    const int coins = PlayerCoins::Coins();
    StartAtThePlace();
    MissionHuman& victim = *job->victim;
    if (c.rescue) {
      world_.StepSeconds(3.2f);
      for (int i = 0; i < 3; ++i) ClickBandit(i);
      EXPECT_EQ(job->Stage(), VictimMission::MissionState::HELP_VICTIM);
      ASSERT_TRUE(Until([&] { return victim.IsInCar(); }, 30));
      EXPECT_TRUE(job->airportEndTrigger->gameObject().ActiveSelf());
    } else {
      job->OnVictimClicked();
      EXPECT_EQ(job->Stage(), VictimMission::MissionState::HELP_MAFIA);
      ASSERT_TRUE(Until([&] { return job->deadVictim->gameObject().ActiveSelf(); }, 30));
      ASSERT_NE(job->VictimInTrunk(), nullptr);
      EXPECT_EQ(job->VictimInTrunk()->type, TrunkItem::Type::Victim);
      EXPECT_TRUE(job->hucksterEndTrigger->gameObject().ActiveSelf());
    }
    job->FinishMission(MissionResult::SUCCESS);
    world_.StepSeconds(3);
    EXPECT_EQ(PlayerCoins::Coins() - coins, c.paid);
    EXPECT_FALSE(job->deadVictim->gameObject().ActiveSelf());
    // Rescued, the victim gets out and walks off, then goes; sold, it goes at once.
    EXPECT_EQ(victim.gameObject().ActiveSelf(), c.rescue);
    if (c.rescue) {
      EXPECT_FALSE(victim.IsInCar());
      EXPECT_TRUE(Until([&] { return !victim.gameObject().ActiveSelf(); }, 60));
    }
    job->ForceReset();
    world_.Step();
  }
}

TEST_F(VictimTest, TappingABanditAfterTheVictimFailsWithTheReason) {
  StartAtThePlace();
  job->OnVictimClicked();
  world_.StepSeconds(3.2f);
  // The bandits' buttons still came at 3 s.
  ASSERT_NE(job->bandits[0]->GetComponentInChildren<ButtonThumb>(true), nullptr);
  ClickBandit(0);
  world_.StepSeconds(3);
  EXPECT_EQ(job->Result(), MissionResult::FAILURE);
  ASSERT_TRUE(job->ui && job->ui->failReasonText);
  EXPECT_NE(job->ui->failReasonText->text, "");
  EXPECT_NE(job->ui->failReasonText->text, job->allKilledFailReasonText);  // shown in the player's language
}

TEST_F(VictimTest, HostileBanditsFaceThePlayerAndSwitchAtOnceOnGettingOut) {
  StartAtThePlace();
  world_.StepSeconds(3.2f);
  ClickBandit(0);
  MissionHuman& hostile = *job->bandits[1];
  EXPECT_EQ(Stage(hostile), 2);
  EXPECT_EQ(Stage(*job->bandits[0]), 0);
  auto facing = [&] {
    engine::Vector3 to = job->PlayerTransform()->Position() - hostile.transform().Position();
    to.y = 0;
    return engine::Vector3::Angle(hostile.transform().Forward(), to);
  };
  world_.StepSeconds(0.2f);
  ASSERT_NE(job->PlayerTransform(), nullptr);
  EXPECT_EQ(job->PlayerTransform(), &driver->CurrentCar.enterExit->transform());
  EXPECT_LT(facing(), 2.0f);
  driver->ChangePlayerInCarState(false, driver->CurrentCar.enterExit.Get(), true);
  world_.Step();
  EXPECT_EQ(job->PlayerTransform()->gameObject().Tag(), "Player");
  world_.StepSeconds(0.2f);
  EXPECT_LT(facing(), 2.0f);
  job->FinishMission(MissionResult::CANCEL);
  world_.StepSeconds(3);
  EXPECT_EQ(Stage(hostile), 0);
}

TEST_F(VictimTest, ACarWithoutATrunkLidOrAFreeSeatStillTakesTheVictim) {
  CarBehaviour& car = *driver->CurrentCar.behaviour;
  // The mafia's side with the trunk lid gone from the car's parts.
  std::erase_if(car.parts, [](const engine::Ref<CarPart>& p) { return p && p->type == CarPartType::TRUNK; });
  StartAtThePlace();
  job->OnVictimClicked();
  EXPECT_TRUE(Until([&] { return job->deadVictim->gameObject().ActiveSelf(); }, 30));
  job->FinishMission(MissionResult::CANCEL);
  world_.StepSeconds(3);
  job->ForceReset();
  world_.Step();
  // The victim's side with every seat taken: the victim rides along unseen, and is back by the car
  // after the rescue.
  for (auto& seat : car.sitPlaces)
    if (seat) seat->Occupy();
  StartAtThePlace();
  world_.StepSeconds(3.2f);
  engine::LogCapture log;
  for (int i = 0; i < 3; ++i) ClickBandit(i);
  MissionHuman& victim = *job->victim;
  ASSERT_TRUE(Until([&] { return !victim.gameObject().ActiveSelf(); }, 30));
  EXPECT_TRUE(log.Contains("no free seat for the victim"));
  EXPECT_EQ(job->mapTargets.back().target.Get(), job->airportEndTrigger.Get());
  job->FinishMission(MissionResult::SUCCESS);
  world_.StepSeconds(1);
  EXPECT_TRUE(victim.gameObject().ActiveSelf());
  EXPECT_LT((victim.transform().Position() - driver->CurrentCar.transform->Position()).magnitude(), 4.0f);
}

}  // namespace
