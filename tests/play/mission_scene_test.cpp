// A mission in the demo city, driven through the scene's own driver, manager and marker
// manager: it gives the player a car of its own for the run, notices the player at its meeting
// place, restarts on the driver's routine, and gives the own car back with the reward.
#include <gtest/gtest.h>

#include "core/game_data.h"
#include "core/global_events.h"
#include "core/player_coins.h"
#include "core/scenes/game_controller.h"
#include "driving/i_car_state_holder.h"
#include "driving/vexa_enter_exit_car.h"
#include "engine/object/game_object.h"
#include "engine/store/key_value_store.h"
#include "missions/mission.h"
#include "missions/mission_manager.h"
#include "tests/play/city_test_support.h"
#include "ui/camera_target_manager.h"
#include "ui/camera_target_v2.h"

namespace {

using city_test::CityTest;

// A mission of the test's own: a car of its own for the run, a fixed reward.
class CarMission : public Mission {
 public:
  int reachedPlace = 0;

 protected:
  engine::Routine OnMissionStart() override {
    CreatePlayerCar();
    co_await engine::Wait::NextFrame();
  }
  engine::Routine OnMissionEnd(MissionResult /*result*/) override {
    DestroyPlayerCar();
    co_await engine::Wait::NextFrame();
  }
  void OnMissionReset() override {}
  void OnMissionDisable() override {}
  int GetReward() override { return 500; }
  int GetFinalReward() override { return 500; }
  void OnPlayeReachMissionPlace() override { ++reachedPlace; }
};

std::string CarId(const CarManagerV2::Car& car) { return car.stateHolder ? car.stateHolder->CarId() : ""; }

TEST_F(CityTest, AMissionInTheCityDrivesItsOwnCarAndGivesTheOwnCarBack) {
  FirstStart();
  GameData::SetInt("first_launch_mission_completed", 1);
  GameController::SetPlayerInCarSaved(true);
  LoadCity();
  GameController* driver = GameController::Instance();
  ASSERT_NE(driver, nullptr);
  ASSERT_TRUE(driver->IsPlayerInCar());
  engine::GameObject* ownCar = driver->CurrentCar.gameObject.Get();
  ASSERT_EQ(CarId(driver->CurrentCar), "car_priora");

  engine::GameObject* place = engine::GameObject::Create("MeetingPlace");
  place->transform().SetPosition(ownCar->transform().Position() + engine::Vector3(0, 0, 10));
  engine::GameObject* go = engine::GameObject::Create("CarMission");
  go->SetActive(false);
  auto& mission = go->AddComponent<CarMission>();
  mission.missionID = "city_probe";
  mission.customMissionCar = true;
  mission.missionCar = "car_sedan";
  mission.restartAvailable = true;
  mission.missionPlace = &place->transform();
  mission.percentChance = 0;
  go->SetActive(true);
  std::vector<std::string> events;
  GlobalEvents::onMissionStart.Subscribe([&](BaseMission*) { events.push_back("start"); });
  GlobalEvents::onMissionEnd.Subscribe(
      [&](BaseMission*, MissionResult r) { events.push_back(std::string("end ") + MissionResultName(r)); });

  mission.StartMission();
  world_.StepSeconds(1.5f);
  ASSERT_TRUE(mission.Started());
  EXPECT_EQ(MissionManager::Instance()->ActiveMission(), &mission);
  // The driver drives the mission car now; the own car waits, switched off.
  EXPECT_EQ(CarId(driver->CurrentCar), "car_sedan");
  EXPECT_EQ(driver->PreviousCar.gameObject.Get(), ownCar);
  EXPECT_FALSE(ownCar->ActiveSelf());
  // The meeting place 10 m off: targeted on screen, and reached.
  ASSERT_NE(CameraTargetManager::FindTarget(place->transform()), nullptr);
  EXPECT_EQ(mission.camTarget()->target.Get(), &place->transform());
  EXPECT_EQ(mission.reachedPlace, 1);

  // The restart runs on the driver: the run is cancelled and begun again with a new car.
  events.clear();
  GlobalEvents::OnRestartPressed(&mission);
  world_.StepSeconds(4);
  EXPECT_EQ(events, (std::vector<std::string>{"end CANCEL", "start"}));
  ASSERT_TRUE(mission.Started());
  EXPECT_FALSE(mission.IsRestarting());
  EXPECT_EQ(CarId(driver->CurrentCar), "car_sedan");

  const std::int32_t coins = PlayerCoins::Coins();
  mission.FinishMission(MissionResult::SUCCESS);
  world_.StepSeconds(2);
  EXPECT_EQ(PlayerCoins::Coins() - coins, 1000);
  EXPECT_EQ(GameData::GetInt("city_probe_completed"), 1);
  EXPECT_EQ(MissionManager::Instance()->ActiveMission(), nullptr);
  EXPECT_TRUE(ownCar->ActiveSelf());
  EXPECT_EQ(driver->CurrentCar.gameObject.Get(), ownCar);
  EXPECT_TRUE(driver->IsPlayerInCar());
  EXPECT_EQ(CameraTargetManager::FindTarget(place->transform()), nullptr);
  EXPECT_EQ(engine::KeyValueStore::Instance().GetString(GameData::FILE_NAME), GameData::ToJson());
}

}  // namespace
