// The demo city's test drive and trailer transport. The test drive, asked for at its show-room
// through the scene's car manager: the test car stands at the show-room's car place and is
// driven; at the end the own car is back where it stood and current, and the player on foot with
// the view from before.
#include <gtest/gtest.h>

#include "car_model/car_settings.h"
#include "city/trailer.h"
#include "city/trailer_connection.h"
#include "city/trailer_interactive_thumb.h"
#include "core/player_coins.h"
#include "core/scenes/game_controller.h"
#include "driving/fps_controller.h"
#include "engine/character/character_controller.h"
#include "driving/i_car_state_holder.h"
#include "engine/object/game_object.h"
#include "engine/physics/rigidbody.h"
#include "missions/mission_manager.h"
#include "missions/mission_trigger.h"
#include "missions/mission_ui.h"
#include "missions/test_drive_mission.h"
#include "missions/trailer_transportation.h"
#include "ownership/car_manager_v2.h"
#include "ownership/car_show_room.h"
#include "tests/play/city_test_support.h"
#include "ui/camera_target_v2.h"

namespace {

using city_test::CityTest;

std::string CarId(const CarManagerV2::Car& car) { return car.stateHolder ? car.stateHolder->CarId() : ""; }

TEST_F(CityTest, TheShowRoomsTestDriveGivesTheOwnCarAndTheOnFootViewBack) {
  FirstStart();
  GameData::SetInt("first_launch_mission_completed", 1);
  GameController::SetPlayerInCarSaved(false);
  LoadCity();
  world_.StepSeconds(2);  // the own car settles on its wheels in the garage
  GameController* driver = GameController::Instance();
  ASSERT_NE(driver, nullptr);
  ASSERT_FALSE(driver->IsPlayerInCar());
  engine::GameObject* ownCar = driver->CurrentCar.gameObject.Get();
  ASSERT_NE(ownCar, nullptr);
  const engine::Vector3 parked = ownCar->transform().Position();
  ASSERT_TRUE(driver->player);
  FPSController* walker = driver->player->GetComponent<FPSController>();
  ASSERT_NE(walker, nullptr);
  FPSController::CameraState view;
  view.rotationX = view.mouseDirection.x = 75;
  view.rotationY = view.mouseDirection.y = -5;
  walker->SetCameraState(view);

  auto* showRoom = engine::GameObject::Find("ShowRoom")->GetComponent<CarShowRoom>();
  ASSERT_NE(showRoom, nullptr);
  ASSERT_TRUE(showRoom->carSpawnPlace);
  auto* manager = engine::FindObjectOfType<CarManagerV2>();
  ASSERT_NE(manager, nullptr);
  auto* testDrive = dynamic_cast<TestDriveMission*>(manager->testDriveMission.Get());
  ASSERT_NE(testDrive, nullptr);
  EXPECT_EQ(testDrive->lockAfterComplete, 0);
  EXPECT_EQ(testDrive->lockAfterFailure, 0);

  const std::int32_t coins = PlayerCoins::Coins();
  CarManagerV2::SetActiveShowRoom(showRoom);
  CarManagerV2::SetBuyingCar(CarSettings::FindCarById("car_sedan"));
  manager->StartTestDriveOfCurrentCar();
  world_.StepSeconds(3);
  ASSERT_TRUE(testDrive->Started());
  EXPECT_EQ(MissionManager::Instance()->ActiveMission(), testDrive);
  EXPECT_EQ(PlayerCoins::Coins(), coins - CarSettings::FindCarById("car_sedan")->testDriveCost);
  EXPECT_TRUE(driver->IsPlayerInCar());
  EXPECT_EQ(CarId(driver->CurrentCar), "car_sedan");
  const engine::Vector3 start = driver->CurrentCar.transform->Position();
  const engine::Vector3 place = showRoom->carSpawnPlace->Position();
  EXPECT_NEAR(start.x, place.x, 0.3f);
  EXPECT_NEAR(start.z, place.z, 0.3f);
  EXPECT_FALSE(ownCar->ActiveSelf());
  walker->SetCameraState({});

  testDrive->ui->CloseMission();
  world_.StepSeconds(3);
  EXPECT_FALSE(testDrive->Started() && !testDrive->Finished());
  EXPECT_EQ(MissionManager::Instance()->ActiveMission(), nullptr);
  EXPECT_TRUE(ownCar->ActiveSelf());
  EXPECT_EQ(driver->CurrentCar.gameObject.Get(), ownCar);
  EXPECT_NEAR((ownCar->transform().Position() - parked).magnitude(), 0, 0.05f);
  EXPECT_FALSE(driver->IsPlayerInCar());
  EXPECT_FLOAT_EQ(walker->GetCameraState().rotationX, 75);
  EXPECT_FLOAT_EQ(walker->GetCameraState().mouseDirection.y, -5);
  EXPECT_EQ(PlayerCoins::Coins(), coins - CarSettings::FindCarById("car_sedan")->testDriveCost);
}

// The demo city's trailer transport: offered at its start zone at the end of the dead-end lane,
// its first target the trailer's button; hitched to the player's car (given a hitch here) the
// east street's end zone shows and is the target; driven into it, the run is won, the trailer
// unhitched and put back at its place.
TEST_F(CityTest, TheTrailerIsHitchedAndDeliveredToTheEastStreet) {
  FirstStart();
  GameData::SetInt("first_launch_mission_completed", 1);
  GameController::SetPlayerInCarSaved(true);
  LoadCity();
  GameController* driver = GameController::Instance();
  ASSERT_TRUE(driver && driver->CurrentCar && driver->IsPlayerInCar());
  auto* transport = engine::GameObject::Find("Missions/TrailerTransport")->GetComponent<TrailerTransportation>();
  ASSERT_NE(transport, nullptr);
  EXPECT_FALSE(transport->moveMissionPlaceFirst);
  ASSERT_TRUE(transport->trailer);
  ASSERT_TRUE(transport->thumb);
  ASSERT_TRUE(transport->endTrigger);
  ASSERT_TRUE(transport->StartTrigger);
  ASSERT_TRUE(transport->ui);
  Trailer& trailer = *transport->trailer;
  const engine::Vector3 home = trailer.transform().Position();
  EXPECT_TRUE(trailer.rigid->isKinematic);
  EXPECT_FALSE(transport->thumb->gameObject().ActiveSelf());

  engine::Transform& car = *driver->CurrentCar.transform;
  engine::GameObject* hitchObject = engine::GameObject::Create("Hitch");
  hitchObject->transform().SetParent(&car, false);
  hitchObject->transform().SetLocalPosition({0, 0, -2.6f});
  auto& hitch = hitchObject->AddComponent<TrailerConnection>();
  // Into the start zone: the screen offers the mission; its start button starts it.
  car.SetPositionAndRotation(transport->StartTrigger->Position() + engine::Vector3(0, -0.9f, 0),
                             engine::Quaternion::Euler(0, 90, 0));
  world_.StepSeconds(1);
  MissionUI* screen = transport->ui.Get();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->attachedMission.Get(), transport);
  screen->OnStartMission();
  world_.StepSeconds(2);
  ASSERT_TRUE(transport->Started());
  EXPECT_FALSE(trailer.rigid->isKinematic);
  EXPECT_EQ(transport->camTarget()->target.Get(), &transport->thumb->transform());

  hitch.Connect(trailer);
  world_.StepSeconds(0.5f);
  EXPECT_TRUE(transport->endTrigger->gameObject().ActiveSelf());
  EXPECT_EQ(transport->camTarget()->target.Get(), transport->endTrigger.Get());

  const std::int32_t coins = PlayerCoins::Coins();
  car.SetPositionAndRotation(transport->endTrigger->Position() + engine::Vector3(0, -0.9f, 0),
                             engine::Quaternion::identity);
  world_.StepSeconds(4);
  EXPECT_FALSE(transport->Started());
  EXPECT_EQ(PlayerCoins::Coins() - coins, 2 * transport->reward);  // the first success pays double
  EXPECT_FALSE(hitch.IsTrailerConnected());
  EXPECT_FALSE(trailer.gameObject().ActiveSelf());  // locked after the win: hidden at its place
  EXPECT_NEAR((trailer.transform().Position() - home).magnitude(), 0, 0.01f);
  EXPECT_EQ(transport->camTarget(), nullptr);
  EXPECT_TRUE(transport->mapTargets.empty());
}

}  // namespace
