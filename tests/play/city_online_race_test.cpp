// Online play in the demo city: the stay swaps the player's car for a network copy at a free
// spawn point, writes the races' first records, links them to the race screen and stops city
// life; leaving puts the offline car where the online one stood and brings city life back, and a
// stay ended before its room is joined leaves the offline car alone.
#include <gtest/gtest.h>

#include "car_model/gas_station.h"
#include "city/city_life_controller.h"
#include "core/global_events.h"
#include "core/gui_group.h"
#include "core/scenes/game_controller.h"
#include "engine/net/room_client.h"
#include "engine/widgets/button.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/text.h"
#include "engine/widgets/toggle.h"
#include "missions/mission_manager.h"
#include "missions/mission_trigger.h"
#include "online/drivo_network.h"
#include "online/multiplayer_connection_ui_dialog.h"
#include "online/online_free_ride.h"
#include "online/play/network_audio_source.h"
#include "online/play/network_light.h"
#include "online/play/online_free_ride_race.h"
#include "online/play/online_free_ride_race_ui.h"
#include "online/play/online_mission_manager.h"
#include "online/play/player_ready_ui_holder.h"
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

  MissionManager* missions = MissionManager::Instance();
  ASSERT_NE(missions, nullptr);
  // The start zones of the offline missions that are open now.
  const auto openZones = [&] {
    std::vector<engine::GameObject*> open;
    for (auto& mission : missions->missions) {
      if (!mission) continue;
      for (auto& zone : mission->missionTriggers)
        if (zone && zone->gameObject().ActiveInHierarchy()) open.push_back(&zone->gameObject());
    }
    return open;
  };
  const std::vector<engine::GameObject*> offlineZones = openZones();
  ASSERT_FALSE(offlineZones.empty());
  const auto offlinePlayRuns = [&](const char* when) {
    EXPECT_TRUE(CityLifeController::Instance() && CityLifeController::Instance()->Enabled()) << when;
    for (GasStation* station : world_.FindObjectsOfType<GasStation>()) EXPECT_FALSE(station->onlineMode) << when;
    EXPECT_EQ(openZones(), offlineZones) << when;
  };
  offlinePlayRuns("before the stay");
  const auto connect = [&] {
    GlobalEvents::OnConnectMultiplayePressed();
    auto* dialog = engine::GameObject::Find("OnlineCanvas/Dialog")->GetComponent<MultiplayerConnectionUIDialog>();
    dialog->nicknameField->SetText("Max the Noob");
    dialog->roomModes[2].toggle->SetIsOn(true);
    dialog->customRoomKeyField->SetText("race");
    dialog->OnEnterNicknameButtonPressed();
  };

  // A stay ended as soon as it starts, before the room is joined: the offline play comes back,
  // the online scene goes and the offline car stays where it stood, the player where they were.
  const engine::Vector3 parked = offline->transform().Position();
  const bool inCar = driver->IsPlayerInCar();
  connect();
  OnlineFreeRide* early = nullptr;
  for (int f = 0; f < 120 && !(early && early->IsStarted()); ++f) {
    world_.Step();
    early = world_.FindObjectOfType<OnlineFreeRide>();
  }
  ASSERT_TRUE(early && early->IsStarted());
  EXPECT_FALSE(DrivoNetwork::Client().InRoom());
  EXPECT_FALSE(CityLifeController::Instance()->Enabled());
  for (GasStation* station : world_.FindObjectsOfType<GasStation>()) EXPECT_TRUE(station->onlineMode);
  EXPECT_TRUE(openZones().empty());
  GlobalEvents::OnDisconnectMultiplayerPressed();
  world_.StepSeconds(2);
  EXPECT_EQ(world_.FindObjectOfType<OnlineFreeRide>(true), nullptr);
  EXPECT_FALSE(DrivoNetwork::Client().IsConnected());
  offlinePlayRuns("after an early end");
  EXPECT_TRUE(offline->ActiveSelf());
  EXPECT_LT((offline->transform().Position() - parked).magnitude(), 0.05f);
  EXPECT_EQ(driver->CurrentCar.gameObject.Get(), offline);
  EXPECT_EQ(driver->IsPlayerInCar(), inCar);

  connect();
  world_.StepSeconds(8);

  engine::net::RoomClient& client = DrivoNetwork::Client();
  ASSERT_TRUE(client.InRoom());
  EXPECT_EQ(client.CurrentRoom()->customProperties.Text("race_400"),
            R"({"started":false,"finished":false,"host":-1,"keys":[],"valsSpawn":[],"valsReady":[]})");
  engine::GameObject* online = driver->CurrentCar.gameObject.Get();
  ASSERT_NE(online, nullptr);
  EXPECT_NE(online, offline);
  EXPECT_FALSE(offline->ActiveSelf());
  EXPECT_NE(online->Name().find("_Max the Noob[" + std::to_string(client.LocalActorNumber()) + "]"), std::string::npos);
  EXPECT_FALSE(CityLifeController::Instance() && CityLifeController::Instance()->Enabled());
  // The copy sends its lamps and horn sound; its mission trunk slots stay with the offline car.
  EXPECT_EQ(online->GetComponentsInChildren<NetworkLight>(true).size(), 4u);
  ASSERT_NE(online->transform().Find("Horn"), nullptr);
  EXPECT_NE(online->transform().Find("Horn")->gameObject().GetComponent<NetworkAudioSource>(), nullptr);
  EXPECT_FALSE(online->transform().Find("Trunk Slots")->gameObject().ActiveSelf());
  EXPECT_TRUE(offline->transform().Find("Trunk Slots")->gameObject().ActiveSelf());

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

  // Into the start zone of "race_400": the trigger panel's details open the offer, the register
  // button asks the host (here the player itself, the master) and the car is frozen at place 1.
  auto* race400 = dynamic_cast<OnlineFreeRideRace*>(manager->missions[0].Get());
  OnlineFreeRideRaceUI* screen = race400->RaceUI();
  online->transform().SetPosition({-200, 0.6f, -2.5f});
  world_.StepSeconds(0.5f);
  ASSERT_TRUE(race400->InStartTrigger);
  ASSERT_EQ(screen->race.Get(), race400);
  engine::GameObject::Find("OnlineCanvas/Main/RaceScreen/TriggerUI/Panel/Details")->GetComponent<engine::Button>()->onClick.Invoke();
  world_.StepSeconds(0.5f);
  ASSERT_TRUE(screen->enterDialog->IsShown());
  EXPECT_EQ(screen->betEnterText->text, "1000");
  screen->OnRegisterButtonPressed();
  world_.StepSeconds(0.5f);
  EXPECT_TRUE(race400->IsRegistered);
  EXPECT_TRUE(screen->readyUI->gameObject().ActiveSelf());
  // The race rows show a nickname through the bad-words filter.
  EXPECT_EQ(screen->playerReadyUIHolders[0]->nameText->text, "Max the N***");
  EXPECT_NEAR((online->transform().Position() - engine::Vector3(-206, 0.5f, -7)).magnitude(), 0, 0.01f);
  screen->OnExitRaceButtonPressed();
  world_.StepSeconds(0.5f);
  EXPECT_FALSE(race400->IsRegistered);
  EXPECT_EQ(client.CurrentRoom()->customProperties.Text("race_400"),
            R"({"started":false,"finished":false,"host":-1,"keys":[],"valsSpawn":[],"valsReady":[]})");

  online->transform().SetPosition({60, 0.6f, 30});
  world_.StepSeconds(0.1f);
  const engine::Vector3 stood = online->transform().Position();
  GlobalEvents::OnDisconnectMultiplayerPressed();
  EXPECT_TRUE(offline->ActiveSelf());
  EXPECT_EQ(offline->transform().Position(), stood);
  world_.StepSeconds(2);
  EXPECT_FALSE(client.IsConnected());
  EXPECT_EQ(driver->CurrentCar.gameObject.Get(), offline);
  offlinePlayRuns("after the stay");
}

}  // namespace
