// The two guided missions of a new player in the demo city, on its driver, car, thumbs, gas
// station, store and analytics: the first launch from the garage out, and the game tutorial's
// stage tasks at the gas station and its end.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "car_model/car_damage_popup.h"
#include "car_model/gas_station.h"
#include "core/back_button.h"
#include "core/game_data.h"
#include "core/game_state.h"
#include "core/global_events.h"
#include "core/player_coins.h"
#include "core/static_camera.h"
#include "core/scenes/game_controller.h"
#include "driving/car_enter_thumb.h"
#include "driving/car_part.h"
#include "driving/car_part_thumb.h"
#include "driving/interactive_car_part.h"
#include "driving/interactive_thumb_controller.h"
#include "driving/play_scene_services.h"
#include "driving/vexa_enter_exit_car.h"
#include "engine/object/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/analytics.h"
#include "missions/enter_mission_ui.h"
#include "missions/first_launch_mission.h"
#include "missions/first_launch_mission_ui.h"
#include "missions/game_tutorial_mission.h"
#include "missions/tutorial_mission_stage.h"
#include "missions/tutorial_mission_ui.h"
#include "ownership/car_service_common.h"
#include "ownership/garage.h"
#include "tests/play/city_test_support.h"
#include "ui/camera_target_v2.h"

namespace {

using city_test::CityTest;

class CityTutorialsTest : public CityTest {
 protected:
  FirstLaunchMission& First() {
    return *engine::GameObject::Find("Missions/FirstLaunch")->GetComponent<FirstLaunchMission>();
  }
  GameTutorialMission& Guided() {
    return *engine::GameObject::Find("Missions/GameTutorial")->GetComponent<GameTutorialMission>();
  }
  // What the current objective points at, or none.
  static engine::Transform* Objective(Mission& mission) {
    CameraTargetV2* target = mission.camTarget();
    return target ? target->target.Get() : nullptr;
  }
  // Opens or closes a part and waits for it to settle.
  void SetPart(CarPart& part, bool open) {
    if (part.IsOpened() != open) part.Interactive()->Interact();
    world_.StepSeconds(2);
    ASSERT_EQ(part.IsOpened(), open);
  }
  void SitIn(bool inCar) {
    GameController* driver = GameController::Instance();
    driver->ChangePlayerInCarState(inCar, driver->CurrentCar.enterExit.Get(), false);
    world_.StepSeconds(2);
    ASSERT_EQ(driver->IsPlayerInCar(), inCar);
  }
  static void PassDialogs(TutorialMissionUI& ui) {
    TutorialMissionStage* stage = ui.Stage();
    ASSERT_NE(stage, nullptr);
    const int count = static_cast<int>(stage->dialogs.size());
    for (int i = stage->Current(); i < count; ++i) stage->Next();
  }
  // The analytics lines of the tutorial's stages, in order.
  static std::vector<std::string> StageLines() {
    std::vector<std::string> out;
    std::ifstream in(engine::LocalAnalytics::EventsFile());
    for (std::string line; std::getline(in, line);)
      if (line.find("tutorial_stage_completed") != std::string::npos) out.push_back(line);
    return out;
  }
};

TEST_F(CityTutorialsTest, TheFirstLaunchLeadsFromTheGarageOutOnceAndOffersTheTutorial) {
  FirstStart("car_priora", false);
  LoadCity();
  world_.StepSeconds(1.5f);
  FirstLaunchMission& mission = First();
  GameController* driver = GameController::Instance();
  ASSERT_TRUE(mission.Started());
  auto& ui = dynamic_cast<FirstLaunchMissionUI&>(*mission.missionUI());
  const CarManagerCar car = driver->CurrentCar;
  // On foot at the spawn place; the car held, the garage's zone off, the greeting shown.
  EXPECT_FALSE(driver->IsPlayerInCar());
  EXPECT_TRUE(car.rigidbody->isKinematic);
  ASSERT_TRUE(mission.garageTrigger);
  EXPECT_FALSE(mission.garageTrigger->Enabled());
  EXPECT_FALSE(InteractiveThumbController::Instance()->inCarState);
  EXPECT_EQ(ui.helloText->text, "Hello, driver!");
  EXPECT_EQ(mission.doorThumb->gameObject().Name(), "Thumb");
  EXPECT_EQ(mission.doorThumbInside->gameObject().Name(), "ThumbInside");
  EXPECT_TRUE(car.gameObject->ActiveSelf());

  PassDialogs(ui);
  EXPECT_EQ(Objective(mission), &mission.doorThumb->transform());
  // The door on foot: open asks to get in, closed asks to open.
  SetPart(*mission.driverDoor, true);
  EXPECT_EQ(Objective(mission), &mission.enterThumb->transform());
  SetPart(*mission.driverDoor, false);
  EXPECT_EQ(Objective(mission), &mission.doorThumb->transform());
  SetPart(*mission.driverDoor, true);

  // In, out and in again before closing: stage 1 once, then the close-door objective.
  SitIn(true);
  EXPECT_EQ(ui.CurrentStage(), 1);
  EXPECT_EQ(Objective(mission), nullptr);
  SitIn(false);
  EXPECT_EQ(Objective(mission), &mission.enterThumb->transform());
  SitIn(true);
  EXPECT_EQ(ui.CurrentStage(), 1);
  EXPECT_EQ(Objective(mission), &mission.doorThumbInside->transform());
  EXPECT_TRUE(car.rigidbody->isKinematic);
  PassDialogs(ui);

  // Closing from inside frees the car and sets the destination, once.
  SetPart(*mission.driverDoor, false);
  EXPECT_FALSE(car.rigidbody->isKinematic);
  EXPECT_TRUE(mission.destinationMarked);
  EXPECT_EQ(Objective(mission), mission.outGaragePos.Get());
  SetPart(*mission.driverDoor, true);
  EXPECT_EQ(Objective(mission), &mission.doorThumbInside->transform());
  SetPart(*mission.driverDoor, false);

  // The destination counts from 15 m in.
  const engine::Vector3 out = mission.outGaragePos->Position();
  const engine::Vector3 back = -mission.outGaragePos->Forward();
  for (const auto& [distance, reached] : std::vector<std::pair<float, bool>>{{15.0f, false}, {14.99f, true}}) {
    car.rigidbody->isKinematic = true;
    car.transform->SetPosition(engine::Vector3(out.x, car.transform->Position().y, out.z) + back * distance);
    world_.StepSeconds(0.5f);
    EXPECT_EQ(ui.CurrentStage() == 2, reached) << distance;
  }
  car.rigidbody->isKinematic = false;

  const int coins = PlayerCoins::Coins();
  PassDialogs(ui);
  world_.StepSeconds(0.7f);
  EXPECT_FALSE(mission.Started());
  EXPECT_EQ(GameData::GetInt("first_launch_mission_completed"), 1);
  EXPECT_EQ(PlayerCoins::Coins(), coins);
  EXPECT_TRUE(mission.garageTrigger->Enabled());

  // The damage notice, answered; five seconds later the tutorial's offer.
  world_.StepSeconds(1.2f);
  auto* notice = engine::FindObjectOfType<CarDamagePopup>(true);
  ASSERT_NE(notice, nullptr);
  ASSERT_TRUE(notice->group->IsShown());
  notice->EnableCarDamage(true);
  world_.StepSeconds(4.5f);
  GameTutorialMission& guided = Guided();
  EXPECT_FALSE(guided.ui->newEnterDialog->IsShown());
  world_.StepSeconds(1);
  EXPECT_TRUE(guided.ui->newEnterDialog->IsShown());
  EXPECT_EQ(guided.ui->attachedMission.Get(), &guided);

  // A next start of the city starts neither.
  ReloadCity();
  world_.StepSeconds(8);
  EXPECT_FALSE(First().Started());
  EXPECT_FALSE(Guided().ui->newEnterDialog->IsShown());
}

TEST_F(CityTutorialsTest, TheGreetingTakesTheNicknameAsTypedAndTheDefaultNameForPlayer) {
  for (const auto& [nickname, greeting] : std::vector<std::pair<std::string, std::string>>{
           {"Player", "Hello, driver!"}, {"Speedy", "Hello, Speedy!"}, {"{0}<b>", "Hello, {0}<b>!"}}) {
    FirstStart("car_priora", false);
    DrivoConnectionConfig config;
    config.nickname = nickname;
    GameState::SetConnectionConfig(config);
    LoadCity();
    world_.StepSeconds(1.5f);
    auto& ui = dynamic_cast<FirstLaunchMissionUI&>(*First().missionUI());
    EXPECT_EQ(ui.helloText->text, greeting) << nickname;
    GameData::Unload();
  }
}

TEST_F(CityTutorialsTest, TheTutorialGuidesThroughTheGasStationAndItsEndGivesTheBackKeyBack) {
  FirstStart();
  LoadCity();
  world_.StepSeconds(1);
  GameTutorialMission& mission = Guided();
  mission.ShowEnterUI();
  mission.ui->OnStartMission();
  world_.StepSeconds(1.5f);
  ASSERT_TRUE(mission.Started());
  TutorialMissionUI& ui = *mission.missionUI();
  GasStation& station = *mission.gasStation;
  EXPECT_FALSE(BackButton::IsActive);
  EXPECT_FALSE(station.showHelpTargets);
  EXPECT_EQ(station.currentConfig->type, GasStationConfig::Type::Right);
  EXPECT_EQ(mission.gasStationPistolThumb.Get(), station.PistolThumb());
  ASSERT_TRUE(mission.driverDoor && mission.gasTank && mission.doorThumbInside);
  EXPECT_NE(mission.doorThumb.Get(), mission.doorThumbInside.Get());

  PassDialogs(ui);
  EXPECT_EQ(Objective(mission), station.trigger.Get());
  // The car reaches the refuelling place: stopped, placed on it, and asked to open the door.
  const CarManagerCar car = mission.MissionPlayerCar;
  car.transform->SetPosition(station.trigger->Position() + engine::Vector3(0, 0.6f, 0));
  car.transform->SetRotation(station.trigger->Rotation());
  world_.StepSeconds(5);
  EXPECT_EQ(Objective(mission), &mission.doorThumbInside->transform());
  EXPECT_LT((car.transform->Position() - station.trigger->Position()).magnitude(), 1.0f);

  // The door from inside moves stage 0 on once; getting out moves stage 1 on by one dialog.
  SetPart(*mission.driverDoor, true);
  EXPECT_EQ(ui.CurrentStage(), 1);
  EXPECT_EQ(ui.Stage()->Current(), 0);
  SetPart(*mission.driverDoor, false);
  SetPart(*mission.driverDoor, true);
  EXPECT_EQ(ui.CurrentStage(), 1);
  SitIn(false);
  EXPECT_EQ(ui.Stage()->Current(), 1);
  // On foot the door does nothing to the stages.
  SetPart(*mission.driverDoor, false);
  EXPECT_EQ(ui.CurrentStage(), 1);
  PassDialogs(ui);
  EXPECT_EQ(Objective(mission), &mission.gasTankThumb->transform());

  // The flap at stage 1 moves on to stage 2, whose task is the pistol; a canister or a video
  // refuel is not the station's.
  SetPart(*mission.gasTank, true);
  EXPECT_EQ(ui.CurrentStage(), 2);
  PassDialogs(ui);
  EXPECT_EQ(Objective(mission), &mission.gasStationPistolThumb->transform());
  car.rigidbody->isKinematic = true;
  GlobalEvents::OnRefuel(GlobalEvents::RefuelType::CANISTER);
  GlobalEvents::OnRefuel(GlobalEvents::RefuelType::AD_VIDEO);
  EXPECT_TRUE(car.rigidbody->isKinematic);
  EXPECT_EQ(Objective(mission), &mission.gasStationPistolThumb->transform());
  GlobalEvents::OnRefuel(GlobalEvents::RefuelType::GAS_STATION);
  EXPECT_FALSE(car.rigidbody->isKinematic);
  // Pistol back out with the flap open: close the flap; then the door, then the enter button.
  station.onPistolStateChanged.Raise(false);
  EXPECT_EQ(Objective(mission), &mission.gasTankThumb->transform());
  SetPart(*mission.gasTank, false);
  EXPECT_EQ(Objective(mission), &mission.doorThumb->transform());
  SetPart(*mission.driverDoor, true);
  EXPECT_EQ(Objective(mission), &mission.enterThumb->transform());
  SitIn(true);
  world_.StepSeconds(3.5f);
  EXPECT_EQ(ui.CurrentStage(), 3);
  EXPECT_LT((car.transform->Position() - mission.gasStationCarSpawn->Position()).magnitude(), 1.0f);

  // Every completed stage went to analytics with its number.
  const auto lines = StageLines();
  ASSERT_EQ(lines.size(), 3u);
  for (int i = 0; i < 3; ++i) EXPECT_NE(lines[i].find("\"stage\":" + std::to_string(i)), std::string::npos) << lines[i];

  // Left mid-way: the back key and the station's hints come back, the own car returns.
  mission.FinishMission(MissionResult::CANCEL);
  world_.StepSeconds(2);
  EXPECT_FALSE(mission.Started());
  EXPECT_TRUE(BackButton::IsActive);
  EXPECT_TRUE(station.showHelpTargets);
  EXPECT_EQ(GameController::Instance()->CurrentCar.gameObject.Get(), mission.OriginPlayerCar.gameObject.Get());
}

TEST_F(CityTutorialsTest, TheTourWaitsAtEachPlaceForItsDistanceAndPaysAtTheEnd) {
  FirstStart();
  LoadCity();
  world_.StepSeconds(1);
  GameTutorialMission& mission = Guided();
  mission.ShowEnterUI();
  mission.ui->OnStartMission();
  world_.StepSeconds(1.5f);
  ASSERT_TRUE(mission.Started());
  TutorialMissionUI& ui = *mission.missionUI();
  GameController* driver = GameController::Instance();
  const CarManagerCar car = mission.MissionPlayerCar;
  for (int i = 0; i < 3; ++i) ui.NextStage();
  PassDialogs(ui);
  // Puts the car (or the player on foot, measured at the camera) that far from a place, beside
  // it, and lets 0.5 s pass.
  auto standOff = [&](engine::Transform& who, engine::Transform& place, float distance) {
    const bool body = &who == car.transform.Get();
    if (body) car.rigidbody->isKinematic = true;
    who.SetPosition(engine::Vector3(place.Position().x + distance, who.Position().y, place.Position().z));
    world_.Step();
    StaticCamera::UpdateCamera();
    const engine::Vector3 from = body ? who.Position() : StaticCamera::Transform()->Position();
    const float dy = from.y - place.Position().y;
    const float across = std::sqrt(distance * distance - dy * dy);
    const engine::Vector3 shift(place.Position().x + across - from.x, 0, place.Position().z - from.z);
    who.SetPosition(who.Position() + shift);
    world_.StepSeconds(0.5f);
    if (body) car.rigidbody->isKinematic = false;
  };
  struct Case {
    int stage;
    bool onFoot;
    engine::Transform* place;
    float notYet, reached;
  };
  const std::vector<Case> places = {
      {3, false, mission.carShowroomRoutePoint.Get(), 20.0f, 19.99f},
      {4, true, mission.viewCarTargetPoint.Get(), 5.0f, 4.99f},
      {5, true, mission.carShowRoomExitTargetPoint.Get(), 5.0f, 4.99f},
  };
  for (const Case& c : places) {
    ASSERT_EQ(ui.CurrentStage(), c.stage);
    ASSERT_EQ(driver->IsPlayerInCar(), !c.onFoot) << c.stage;
    engine::Transform& who = c.onFoot ? *PlaySceneServices::Player() : *car.transform;
    standOff(who, *c.place, c.notYet);
    EXPECT_EQ(ui.CurrentStage(), c.stage);
    standOff(who, *c.place, c.reached);
    world_.StepSeconds(c.onFoot ? 0.5f : 3.5f);
    EXPECT_EQ(ui.CurrentStage(), c.stage + 1) << c.stage;
    PassDialogs(ui);
  }
  // Out of the show-room: back in the car at its place.
  world_.StepSeconds(3.5f);
  EXPECT_TRUE(driver->IsPlayerInCar());
  EXPECT_EQ(ui.CurrentStage(), 7);
  PassDialogs(ui);
  // The service: entered within 5 m, left by its exit button, the next stage 1.5 s later.
  standOff(*car.transform, *mission.carServiceRoutePoint, 4.99f);
  world_.StepSeconds(3.5f);
  EXPECT_TRUE(mission.carService->IsCarInService());
  EXPECT_EQ(ui.CurrentStage(), 8);
  PassDialogs(ui);
  mission.carService->ExitService();
  world_.StepSeconds(1.4f);
  EXPECT_EQ(ui.CurrentStage(), 8);
  world_.StepSeconds(0.2f);
  EXPECT_EQ(ui.CurrentStage(), 9);
  PassDialogs(ui);
  // The new garage, then the last stage wins and pays once.
  const int coins = PlayerCoins::Coins();
  standOff(*car.transform, *mission.newGarageRoutePoint, 4.99f);
  EXPECT_EQ(ui.CurrentStage(), 10);
  PassDialogs(ui);
  world_.StepSeconds(2);
  EXPECT_FALSE(mission.Started());
  EXPECT_EQ(PlayerCoins::Coins(), coins + 10000);
  EXPECT_EQ(GameData::GetInt("game_tutorial_mission_completed"), 1);
  EXPECT_TRUE(BackButton::IsActive);
  EXPECT_EQ(StageLines().size(), 8u);  // the three skipped by NextStage were never completed
  EXPECT_TRUE(driver->IsPlayerInCar());
  EXPECT_EQ(driver->CurrentCar.gameObject.Get(), mission.OriginPlayerCar.gameObject.Get());
}

TEST_F(CityTutorialsTest, ATutorialCutShortByADisableGivesTheBackKeyAndTheHintsBack) {
  FirstStart();
  LoadCity();
  world_.StepSeconds(1);
  GameTutorialMission& mission = Guided();
  mission.ShowEnterUI();
  mission.ui->OnStartMission();
  world_.StepSeconds(1.5f);
  ASSERT_TRUE(mission.Started());
  ASSERT_FALSE(BackButton::IsActive);
  mission.gameObject().SetActive(false);
  EXPECT_TRUE(BackButton::IsActive);
  EXPECT_TRUE(mission.gasStation->showHelpTargets);
}

}  // namespace
