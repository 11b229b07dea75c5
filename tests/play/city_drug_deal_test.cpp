// The demo city's drug deal on the real play scene: the police car under the preview for two
// camera cycles, the drive to the deal against the clock, the arrests in any order, the bag's
// button after the last one, and the start moved once the job was completed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game_data.h"
#include "core/scenes/game_controller.h"
#include "crime_missions/drug_deal_mission.h"
#include "driving/button_thumb.h"
#include "driving/interactive_thumb.h"
#include "driving/vexa_camera.h"
#include "driving/vexa_car_controller_v3.h"
#include "engine/math/random.h"
#include "engine/object/game_object.h"
#include "engine/runtime/time.h"
#include "missions/countdown_controller.h"
#include "missions/count_down_camera.h"
#include "missions/mission_human.h"
#include "tests/play/city_test_support.h"

namespace {

// Height is left out, so a car resting on its wheels can be compared with a marker at another
// height: (0, 5, 0) and (3, 0, 4) are 5 apart.
float Flat(const engine::Vector3& a, const engine::Vector3& b) { return engine::Vector2(a.x - b.x, a.z - b.z).magnitude(); }

class DrugDealTest : public city_test::CityTest {
 protected:
  void SetUp() override {
    CityTest::SetUp();
    FirstStart();
    // The saved values and the random seed are set before the city loads, so the scene starts from
    // them: the player in the car, the job not completed.
    GameData::SetInt("first_launch_completed", 1);
    GameController::SetPlayerInCarSaved(true);
    GameData::SetInt(Mission::CompletedKey("drug_deal"), 0);
    GameData::SetLong(Mission::FinishedKey("drug_deal"), 1);
    engine::Random::InitState(5);
    LoadCity();
    world_.StepSeconds(2);
    job = engine::GameObject::Find("Missions/DrugDeal")->GetComponent<DrugDealMission>();
    ASSERT_NE(job, nullptr);
    driver = GameController::Instance();
    ASSERT_TRUE(driver && driver->IsPlayerInCar());
    // Taken before a mission puts the player in the police car, so that a test can tell whether
    // this car came back.
    ownCar = driver->CurrentCar.gameObject.Get();
  }

  bool PreviewOn() const {
    CountdownController* countdown = CountdownController::Instance();
    // Each link is tested before the next is used, so a missing controller or camera counts as no
    // preview and the wait in Start can ask on each frame.
    return countdown && countdown->camera && countdown->camera->gameObject().ActiveSelf();
  }

  void Start() {
    job->StartMission();
    // At most 300 frames, so a preview that does not come fails the test instead of hanging it.
    // The assertion leaves just this helper; the caller runs on after a failure.
    for (int frame = 0; frame < 300 && !PreviewOn(); ++frame) world_.Step();
    ASSERT_TRUE(PreviewOn());
  }

  /// Through the preview, then the police car to the deal.
  void ToTheDeal() {
    Start();
    for (int frame = 0; frame < 600 && !job->IsTimerActive(); ++frame) world_.Step();
    ASSERT_TRUE(job->IsTimerActive());
    job->MissionPlayerCar.PlaceAt(*job->missionPlace);
    // The car is put on the spot, not driven there; these steps let the job notice it, and the
    // clock going off shows the arrival.
    world_.StepSeconds(0.6f);
    ASSERT_FALSE(job->IsTimerActive());
  }

  void Finish(MissionResult result) {
    job->FinishMission(result);
    // The end gets 3 s to play out before the reset, which leaves the job ready for another Start;
    // the tests with several runs need that.
    world_.StepSeconds(3);
    job->ForceReset();
    world_.Step();
  }

  void ClickDealer(int i) {
    ButtonThumb* button = job->bandits[i]->GetComponentInChildren<ButtonThumb>(true);
    ASSERT_NE(button, nullptr);
    button->onClick.Invoke();
    world_.Step();
  }

  DrugDealMission* job = nullptr;
  GameController* driver = nullptr;
  engine::GameObject* ownCar = nullptr;
};

TEST_F(DrugDealTest, ACancelDuringThePreviewGivesTheCarCameraAndTheOwnCarBack) {
  Start();
  world_.StepSeconds(1);
  EXPECT_FALSE(job->MissionPlayerCar.controller->canControl);
  Finish(MissionResult::CANCEL);
  EXPECT_FALSE(PreviewOn());
  EXPECT_TRUE(driver->carCamera->gameObject().ActiveSelf());
  EXPECT_EQ(driver->CurrentCar.gameObject.Get(), ownCar);
  EXPECT_FALSE(job->MissionPlayerCar);
}

TEST_F(DrugDealTest, TheBagsButtonComesAfterTheLastArrestInAnyOrderAndTheBagNeverStartsTheClock) {
  EXPECT_FALSE(job->startTimerAtObjectsCaptured);
  EXPECT_FALSE(job->moveMissionPlaceFirst);
  for (const std::vector<int>& order : {std::vector<int>{0, 1}, std::vector<int>{1, 0}}) {
    SCOPED_TRACE(order[0]);
    ToTheDeal();
    ASSERT_NE(job->BagThumb(), nullptr);
    EXPECT_FALSE(job->BagThumb()->gameObject().ActiveSelf());
    ClickDealer(order[0]);
    EXPECT_TRUE(job->BanditsEngry());
    EXPECT_TRUE(job->bandits[order[0]]->IsArrested());
    EXPECT_FALSE(job->BagThumb()->gameObject().ActiveSelf());
    ClickDealer(order[1]);
    EXPECT_EQ(job->BanditsDead(), 2);
    EXPECT_TRUE(job->BagThumb()->gameObject().ActiveSelf());
    EXPECT_EQ(job->mapTargets.back().target.Get(), &job->bagWithDrugs->transform());
    // Open the trunk and take the bag: the end shows, the clock stays off.
    job->OnObjectCaptured(job->bagWithDrugs.Get());
    // A second of steps gives the clock the chance to start if taking the bag set it off.
    world_.StepSeconds(1);
    EXPECT_FALSE(job->IsTimerActive());
    Finish(MissionResult::CANCEL);
  }
}

TEST_F(DrugDealTest, ACompletedDealStartsAtItsNewPlaceAndOfficersAreListenedToOnce) {
  MissionHuman& officer = *job->policeMans[0];
  // Counted before any run, so listeners from elsewhere cancel out: three runs may add one, not
  // three.
  const int before = officer.onDead.ListenerCount();
  for (int run = 0; run < 3; ++run) {
    ToTheDeal();
    // The first run alone succeeds; the two cancelled after it must leave the job completed.
    Finish(run == 0 ? MissionResult::SUCCESS : MissionResult::CANCEL);
  }
  EXPECT_EQ(job->OfficerDeathHandlers(), 1);
  EXPECT_EQ(officer.onDead.ListenerCount(), before + 1);
  ASSERT_TRUE(job->IsCompleted());
  EXPECT_LT(Flat(job->StartTrigger->Position(), job->startTriggerPosAfterComplete->Position()), 0.01f);
  EXPECT_EQ(&job->GetPlayerCarSpawn(), job->startTriggerPosAfterComplete.Get());
  Start();
  world_.StepSeconds(0.5f);
  // Half a second of physics may shift the car, hence 0.5 here against 0.01 for the trigger.
  EXPECT_LT(Flat(job->MissionPlayerCar.transform->Position(), job->startTriggerPosAfterComplete->Position()), 0.5f);
  Finish(MissionResult::CANCEL);
}

TEST_F(DrugDealTest, ADealWithoutDealersShowsTheBagAtThePlace) {
  // With an empty list no arrest can bring up the bag's button, so the arrival itself has to.
  job->bandits.clear();
  ToTheDeal();
  ASSERT_NE(job->BagThumb(), nullptr);
  EXPECT_TRUE(job->BagThumb()->gameObject().ActiveSelf());
  Finish(MissionResult::CANCEL);
}

}  // namespace
