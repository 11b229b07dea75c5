// Online play in the demo city: the stay swaps the player's car for a network copy at a free
// spawn point, writes the races' first records, links them to the race screen and stops city
// life; leaving puts the offline car where the online one stood and brings city life back.
#include <gtest/gtest.h>

#include "city/city_life_controller.h"
#include "core/global_events.h"
#include "core/gui_group.h"
#include "core/scenes/game_controller.h"
#include "engine/net/room_client.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/toggle.h"
#include "online/drivo_network.h"
#include "online/multiplayer_connection_ui_dialog.h"
#include "online/online_free_ride.h"
#include "online/play/online_free_ride_race.h"
#include "online/play/online_free_ride_race_ui.h"
#include "online/play/online_mission_manager.h"
#include "tests/play/city_test_support.h"

namespace {

using city_test::CityTest;

TEST_F(CityTest, AStayDrivesANetworkCopyOfTheCarOffersTheRacesAndLeavingPutsTheOfflineCarWhereItStood) {
  FirstStart();
  LoadCity();
  world_.StepSeconds(1);
  GameController* driver = GameController::Instance();
  ASSERT_NE(driver, nullptr);
  engine::GameObject* offline = driver->CurrentCar.gameObject.Get();
  ASSERT_NE(offline, nullptr);

  GlobalEvents::OnConnectMultiplayePressed();
  auto* dialog = engine::GameObject::Find("OnlineCanvas/Dialog")->GetComponent<MultiplayerConnectionUIDialog>();
  dialog->nicknameField->SetText("Max");
  dialog->roomModes[2].toggle->SetIsOn(true);
  dialog->customRoomKeyField->SetText("race");
  dialog->OnEnterNicknameButtonPressed();
  world_.StepSeconds(8);

  engine::net::RoomClient& client = DrivoNetwork::Client();
  ASSERT_TRUE(client.InRoom());
  EXPECT_EQ(client.CurrentRoom()->customProperties.Text("race_400"),
            R"({"started":false,"finished":false,"host":-1,"keys":[],"valsSpawn":[],"valsReady":[]})");
  engine::GameObject* online = driver->CurrentCar.gameObject.Get();
  ASSERT_NE(online, nullptr);
  EXPECT_NE(online, offline);
  EXPECT_FALSE(offline->ActiveSelf());
  EXPECT_NE(online->Name().find("_Max[" + std::to_string(client.LocalActorNumber()) + "]"), std::string::npos);
  EXPECT_FALSE(CityLifeController::Instance() && CityLifeController::Instance()->Enabled());

  auto* manager = world_.FindObjectOfType<OnlineMissionManager>();
  ASSERT_NE(manager, nullptr);
  ASSERT_EQ(manager->missions.size(), 2u);
  for (auto& mission : manager->missions) {
    auto* race = dynamic_cast<OnlineFreeRideRace*>(mission.Get());
    ASSERT_NE(race, nullptr);
    EXPECT_NE(race->RaceUI(), nullptr) << race->missionID;
    EXPECT_TRUE(race->IsShow) << race->missionID;
    EXPECT_EQ(race->SpawnCount(), 4) << race->missionID;
  }

  online->transform().SetPosition({60, 0.6f, 30});
  world_.StepSeconds(0.1f);
  const engine::Vector3 stood = online->transform().Position();
  GlobalEvents::OnDisconnectMultiplayerPressed();
  EXPECT_TRUE(offline->ActiveSelf());
  EXPECT_EQ(offline->transform().Position(), stood);
  world_.StepSeconds(2);
  EXPECT_FALSE(client.IsConnected());
  EXPECT_EQ(driver->CurrentCar.gameObject.Get(), offline);
  EXPECT_TRUE(CityLifeController::Instance() && CityLifeController::Instance()->Enabled());
}

}  // namespace
