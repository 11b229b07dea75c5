/*
 * Drives the test-drive mission through a small scene and checks what the player pays, sees and
 * gets back. The fixture builds the mission with its screen, a manager, a shop and one show-room,
 * and answers for the driver's car with hooks that read the fixture's own fields. Each test asks
 * for a drive, steps the world far enough for the start or end routine to get past its frame
 * waits, and then reads coins, cars, screen texts and events. Car places are compared by x and z
 * only.
 */
#include "missions/missions_test_types.h"
#include "missions/test_drive_mission.h"

#include "engine/widgets/text.h"

#include <gtest/gtest.h>

#include "car_model/car_settings.h"
#include "core/game_data.h"
#include "core/global_events.h"
#include "core/gui_group.h"
#include "core/player_coins.h"
#include "core/shop_behaviour.h"
#include "driving/fps_controller.h"
#include "driving/play_scene_services.h"
#include "driving/vexa_enter_exit_car.h"
#include "engine/runtime/world.h"
#include "engine/log/debug.h"
#include "engine/testing/reset_fixture.h"
#include "missions/mission_manager.h"
#include "missions/mission_scene_services.h"
#include "missions/mission_ui.h"
#include "ownership/car_manager_v2.h"
#include "ownership/car_show_room.h"

namespace {

using engine::GameObject;

// Three places lie well apart, the own car at x 40, the first show-room's at -30 and the second's
// at 70, so a car's position alone tells which place it came from.
class TestDriveMissionTest : public engine::testing::ResetFixture {
 protected:
  void SetUp() override {
    ResetFixture::SetUp();
    test_missions::RegisterTypes(test_missions::WithCityLife::No);
    GameData::Load();

    // The player's own car, parked; the driver's current car.
    ownCar = CarSettings::FindCarById("car_priora")->InstantiateGameModel({40, 0, 0}, {}, nullptr);
    MissionSceneServices::Hooks hooks;
    // Read at the time of the call, so a test can switch the driver's car by setting currentCar;
    // null falls back to the parked own car.
    hooks.currentCar = [this] { return CarManagerCar(*(currentCar ? currentCar : ownCar)); };
    // Only counts the calls: the hook changes no car, so what becomes of the own car is the
    // mission's doing.
    hooks.setPreviousCarAsCurrent = [this] { ++previousCarCalls; };
    MissionSceneServices::Install(std::move(hooks));

    GameObject* showRoomObject = GameObject::Create("ShowRoom");
    GameObject* place = GameObject::Create("CarPlace");
    place->transform().SetPosition({-30, 0, 12});
    showRoom = &showRoomObject->AddComponent<CarShowRoom>();
    showRoom->carSpawnPlace = &place->transform();

    GameObject* go = GameObject::Create("TestDrive");
    // The object stays inactive until the id, timing and screen are filled in, so activation finds
    // the mission complete.
    go->SetActive(false);
    mission = &go->AddComponent<TestDriveMission>();
    mission->missionID = "test_drive";
    mission->startWithPreloader = mission->endWithPreloader = false;
    // The same mission runs again in case after case, so no lock may be left from the run before.
    mission->lockAfterComplete = 0;
    GameObject* screen = GameObject::Create("TestDriveUI");
    mission->ui = &screen->AddComponent<MissionUI>();
    go->SetActive(true);
    GameObject* manager = GameObject::Create("MissionManager");
    // StartRefused asks this manager for an active mission; with no manager in the scene that
    // check is passed over.
    manager->AddComponent<MissionManager>().missions = {mission};

    GameObject* shopObject = GameObject::Create("Shop");
    shopObject->SetActive(false);
    auto& shop = shopObject->AddComponent<ShopBehaviour>();
    // The panel starts hidden, so a shown panel means that the mission asked for the shop.
    shopPanel = &GameObject::Create("ShopPanel")->AddComponent<GUIGroup>();
    shopPanel->fade = false;
    shopPanel->gameObject().SetActive(false);
    shop.gui = shopPanel;
    shopObject->SetActive(true);

    // Keeps the car's object beside the in or out flag, so a test can tell which car was entered
    // and in what order.
    GlobalEvents::onPlayerInCarStateChanged.Subscribe([this](bool in, Vexa_EnterExitCar* car) {
      inCar.push_back({in, car ? &car->gameObject() : nullptr});
    });
  }
  void TearDown() override {
    // The hooks hold a pointer to this fixture, so they must go before it does.
    MissionSceneServices::Uninstall();
    ResetFixture::TearDown();
  }
  void ResetGame() override { GameData::Unload(); }

  engine::World world;
  GameObject* ownCar = nullptr;
  /// The car the driver reports as current when it is not the own car.
  GameObject* currentCar = nullptr;
  CarShowRoom* showRoom = nullptr;
  TestDriveMission* mission = nullptr;
  GUIGroup* shopPanel = nullptr;
  int previousCarCalls = 0;
  std::vector<std::pair<bool, GameObject*>> inCar;
};

// The fee pays only for a drive that starts: a player short of it sees the shop's coins page,
// and a start the screen's car check or the start check refuses keeps the coins. Each request
// sets its car and show-room anew: the test car stands at that show-room's car place.
TEST_F(TestDriveMissionTest, TheFeeIsTakenOnlyForADriveThatStarts) {
  enum class Refusal { NONE, SHORT_OF_COINS, CAR_CHECK, OTHER_MISSION };
  // The first row is one coin short: 499 < 500 opens the shop. The free drive passes with an empty
  // purse because 0 < 0 is false. A paid start leaves 600 - 500 = 100, while the two later
  // refusals leave all 600.
  const struct {
    const char* name;
    int coins;
    int fee;
    Refusal refusal;
    int coinsAfter;
    const char* car;
    bool secondShowRoom;
  } cases[] = {{"short of coins", 499, 500, Refusal::SHORT_OF_COINS, 499, "car_sedan", false},
               {"free drive", 0, 0, Refusal::NONE, 0, "car_sedan", true},
               {"paid drive", 600, 500, Refusal::NONE, 100, "car_sedan", false},
               {"another car", 600, 500, Refusal::NONE, 100, "car_coupe", true},
               {"car check refuses", 600, 500, Refusal::CAR_CHECK, 600, "car_sedan", false},
               {"another mission runs", 600, 500, Refusal::OTHER_MISSION, 600, "car_sedan", false}};
  // A car without a trunk, for a drive that asks for one.
  GameObject* bareCar = GameObject::Create("BareCar");
  // Away from the first place on both axes, so a car place kept from the request before would show
  // in x and in z.
  GameObject* secondPlace = GameObject::Create("SecondCarPlace");
  secondPlace->transform().SetPosition({70, 0, -40});
  auto& secondRoom = GameObject::Create("SecondShowRoom")->AddComponent<CarShowRoom>();
  secondRoom.carSpawnPlace = &secondPlace->transform();
  GameObject* otherObject = GameObject::Create("Other");
  // This mission never runs; it only serves as the one announced as active.
  auto& other = otherObject->AddComponent<TestDriveMission>();
  other.missionID = "other";
  engine::LogCapture log;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A copy, so the row's fee does not change the car's entry in the settings.
    CarState car = *CarSettings::FindCarById(c.car);
    car.testDriveCost = c.fee;
    PlayerCoins::SetCoins(c.coins);
    // The short-of-coins row leaves the shop open; the rows after it expect it hidden.
    shopPanel->Hide();
    // The mission asks for a trunk and the driver's current car has none, so the screen's car
    // check refuses. The request attaches the mission to the screen before that check, so the
    // screen judges this mission's demand. Both settings go back to normal in the other rows.
    mission->trunkRequired = c.refusal == Refusal::CAR_CHECK;
    currentCar = c.refusal == Refusal::CAR_CHECK ? bareCar : nullptr;
    // Announcing the start is enough for the start check to see another mission running; the
    // matching end event below takes it back before the next row.
    if (c.refusal == Refusal::OTHER_MISSION) GlobalEvents::OnMissionStart(&other);
    // Cleared in each row, so the count below belongs to this request alone.
    log.Clear();
    CarShowRoom* room = c.secondShowRoom ? &secondRoom : showRoom;
    mission->StartMissionWithCar(room, car);
    // The base start routine waits a frame before the test car is created, so the car is not there
    // right after the request.
    world.StepSeconds(0.5f);
    EXPECT_EQ(PlayerCoins::Coins(), c.coinsAfter);
    if (c.refusal == Refusal::NONE && mission->MissionPlayerCar) {
      EXPECT_EQ(mission->missionCar, c.car);
      const engine::Vector3 at = mission->MissionPlayerCar.transform->Position();
      EXPECT_NEAR(at.x, room->carSpawnPlace->Position().x, 0.01f);
      EXPECT_NEAR(at.z, room->carSpawnPlace->Position().z, 0.01f);
    }
    EXPECT_EQ(mission->Started(), c.refusal == Refusal::NONE);
    EXPECT_EQ(shopPanel->IsShown(), c.refusal == Refusal::SHORT_OF_COINS);
    // Only the mission's own start check writes this line. The shortage returns before any start,
    // and the car check stops at the screen, so both expect a count of 0.
    EXPECT_EQ(log.Count("Cannot start mission test_drive! Another mission is already started!"),
              c.refusal == Refusal::OTHER_MISSION ? 1 : 0);
    if (c.refusal == Refusal::OTHER_MISSION) GlobalEvents::OnMissionEnd(&other, MissionResult::CANCEL);
    // A drive still running would make StartRefused turn down the next row's request.
    if (mission->Started()) mission->FinishMission(MissionResult::CANCEL);
    world.StepSeconds(1.0f);
    EXPECT_EQ(PlayerCoins::Coins(), c.coinsAfter);  // nothing paid back, no reward
  }
}

// The test car stands at the show-room's car place; at the end it is gone, the own car is back
// where it stood and current, and the on-foot view is the one from before the drive.
TEST_F(TestDriveMissionTest, TheOwnCarAndTheOnFootViewComeBackAfterTheDrive) {
  GameObject* walker = GameObject::Create("Player");
  auto& fps = walker->AddComponent<FPSController>();
  PlaySceneServices::Hooks sceneHooks;
  // WalkingPlayer finds the on-foot controller through this hook; without a player the mission
  // neither saves nor restores a view.
  sceneHooks.player = [walker] { return &walker->transform(); };
  PlaySceneServices::Install(std::move(sceneHooks));
  FPSController::CameraState view;
  // The values differ from a default view, which is what the controller is given during the drive.
  view.rotationX = view.mouseDirection.x = 30;
  view.rotationY = view.mouseDirection.y = -10;
  view.direction = {0, 0, 1};
  fps.SetCameraState(view);

  // The show-room's test-drive button, through the scene's car manager.
  auto& carManager = GameObject::Create("CarManager")->AddComponent<CarManagerV2>();
  carManager.testDriveMission = mission;
  CarManagerV2::SetActiveShowRoom(showRoom);
  CarManagerV2::SetBuyingCar(CarSettings::FindCarById("car_sedan"));
  PlayerCoins::SetCoins(600);
  carManager.StartTestDriveOfCurrentCar();
  world.StepSeconds(0.5f);
  ASSERT_TRUE(mission->Started());
  EXPECT_EQ(mission->missionCar, "car_sedan");
  // The fee here is the sedan's own from the settings, not one set by the test: 600 - 500 leaves
  // 100.
  EXPECT_EQ(PlayerCoins::Coins(), 100);
  ASSERT_TRUE(mission->MissionPlayerCar);
  GameObject* testCar = mission->MissionPlayerCar.gameObject.Get();
  EXPECT_NEAR(testCar->transform().Position().x, -30, 0.01f);  // (it falls: there is no ground)
  EXPECT_NEAR(testCar->transform().Position().z, 12, 0.01f);
  // The own car is only switched off for the drive, not destroyed, so it keeps its place.
  EXPECT_FALSE(ownCar->ActiveSelf());
  ASSERT_EQ(inCar.size(), 1u);
  EXPECT_TRUE(inCar[0].first);
  EXPECT_EQ(inCar[0].second, testCar);
  // Without this change the checks at the end would pass even if the mission restored nothing.
  fps.SetCameraState({});  // the view moves on while the test car is driven

  // Taken while the car is alive: the plain pointer cannot be asked whether its object still
  // exists, the reference can.
  engine::Ref<GameObject> testCarRef(testCar);
  mission->FinishMission(MissionResult::CANCEL);
  world.StepSeconds(0.5f);
  EXPECT_FALSE(testCarRef);  // destroyed
  EXPECT_TRUE(ownCar->ActiveSelf());
  EXPECT_NEAR(ownCar->transform().Position().x, 40, 0.01f);
  EXPECT_NEAR(ownCar->transform().Position().z, 0, 0.01f);
  ASSERT_EQ(inCar.size(), 2u);
  EXPECT_FALSE(inCar[1].first);  // out of the test car
  // The end routine hands the driver back to the previous car exactly once.
  EXPECT_EQ(previousCarCalls, 1);
  const FPSController::CameraState back = fps.GetCameraState();
  EXPECT_FLOAT_EQ(back.rotationX, 30);
  EXPECT_FLOAT_EQ(back.rotationY, -10);
  EXPECT_FLOAT_EQ(back.mouseDirection.x, 30);
  EXPECT_FLOAT_EQ(back.direction.z, 1);
  // The fixture's TearDown removes only the mission hooks, so the test takes out its own, which
  // point at the walker.
  PlaySceneServices::Uninstall();
}

// The test drive is timed: the screen gets the time every half second, and the end of the
// time ends the drive with the configured result and its fail reason.
TEST_F(TestDriveMissionTest, TheTimerEndsTheDrive) {
  // With 2 seconds on the clock, the last look before the late check comes about 1.5 s in.
  // Counting down leaves about 0.5, shown as 0:00, and counting up gives about 1.5, shown as 0:01:
  // the text cuts off the fraction.
  const struct {
    TimedMission::TimerType type;
    MissionResult result;
    const char* firstReport;
    const char* lateReport;
    const char* failReason;
  } cases[] = {{TimedMission::TimerType::DOWN, MissionResult::FAILURE, "0:02", "0:00", "time_is_up"},
               {TimedMission::TimerType::UP, MissionResult::SUCCESS, "0:00", "0:01", ""}};
  MissionUI& screen = *mission->ui;
  screen.timer = &GameObject::Create("Timer")->AddComponent<engine::Text>();
  screen.failReasonText = &GameObject::Create("FailReason")->AddComponent<engine::Text>();
  screen.timerUI = &GameObject::Create("TimerPanel")->AddComponent<GUIGroup>();
  screen.timerUI->fade = false;
  std::vector<std::string> ends;
  GlobalEvents::onMissionEnd.Subscribe([&](BaseMission*, MissionResult r) { ends.push_back(MissionResultName(r)); });
  for (const auto& c : cases) {
    ends.clear();
    // The countdown row leaves its reason on the screen, and the count-up row expects an empty
    // text.
    screen.failReasonText->text.clear();
    mission->missionTime = 2;
    mission->timerType = c.type;
    mission->resultAtTimerEnd = c.result;
    mission->failReasonAtTimerEnd = c.failReason;
    mission->StartMissionWithCar(showRoom, *CarSettings::FindCarById("car_priora"));
    world.StepSeconds(0.1f);
    ASSERT_TRUE(mission->IsTimerActive()) << c.failReason;
    EXPECT_EQ(screen.timer->text, c.firstReport);
    EXPECT_TRUE(screen.timerUI->IsShown());
    world.StepSeconds(1.6f);
    EXPECT_TRUE(mission->Started());
    EXPECT_EQ(screen.timer->text, c.lateReport);
    // This brings the row to about 2.7 s, past the look at about 2.5 s that finds either timer run
    // out, with time left for the end routine to bring the own car back.
    world.StepSeconds(1.0f);
    // One entry only: the timer's end finishes the mission once.
    EXPECT_EQ(ends, (std::vector<std::string>{MissionResultName(c.result)}));
    EXPECT_EQ(screen.failReasonText->text, c.failReason);
    EXPECT_FALSE(mission->IsTimerActive());
    EXPECT_TRUE(ownCar->ActiveSelf());
  }
}

}  // namespace
