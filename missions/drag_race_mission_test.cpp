#include "missions/drag_race_mission.h"

#include <gtest/gtest.h>

#include "core/gui_group.h"
#include "driving/gear_box_ui.h"
#include "driving/vexa_car_controller_v3.h"
#include "driving/vexa_mobile_buttons.h"
#include "engine/physics/rigidbody.h"
#include "engine/runtime/application.h"
#include "missions/drag_race_ui.h"
#include "missions/race_events_test_support.h"
#include "ui/simple_tutorial_ui.h"

namespace {

using engine::GameObject;

constexpr const char* kTutorialId = "drag_shift_tutorial";

class DragRaceTest : public test_race_events::RaceFixture {
 protected:
  void SetUp() override {
    RaceFixture::SetUp();
    buttons = &GameObject::Create("MobileControls")->AddComponent<Vexa_MobileButtons>();
    GameObject* screen = GameObject::Create("DragRaceUI");
    screen->SetActive(false);
    panel = &screen->AddComponent<DragRaceUI>();
    panel->gearBoxUI = &Child(*screen, "GearBox")->AddComponent<GearBoxUI>();
    GameObject* hint = Child(*screen, "ShiftTutorial");
    hint->AddComponent<GUIGroup>().fade = false;
    hint->AddComponent<SimpleTutorialUI>().id = kTutorialId;
    hintGearBox = &Child(*hint, "UpShift")->AddComponent<GearBoxUI>();  // the hint's own control
    GUIGroup** popups[] = {&perfect, &good, &bad};
    for (GUIGroup** popup : popups) {
      *popup = &Child(*screen, "Popup")->AddComponent<GUIGroup>();
      (*popup)->fade = false;
      (*popup)->gameObject().SetActive(false);
    }
    panel->perfectSwitchingPopup = perfect;
    panel->goodSwitchingPopup = good;
    panel->badSwitchingPopup = bad;
    screen->SetActive(true);
  }
  DragRaceMission& Drag(int racers = 1) {
    std::vector<engine::Vector3> grid = {{-200, 0.6f, 197.5f}, {-200, 0.6f, 202.5f}};
    grid.resize(static_cast<std::size_t>(racers));
    auto& race = Race<DragRaceMission>("drag_test", grid, {{-185, 0.5f, 200}, {0, 0.5f, 200}, {200, 0.5f, 200}}, false);
    race.ui = panel;
    race.timerType = TimedMission::TimerType::UP;
    race.missionTime = 120;
    race.logs = true;
    return race;
  }
  SimpleTutorialUI& Hint() const { return *panel->GetComponentInChildren<SimpleTutorialUI>(true); }
  // The engine on, full gas and no handbrake until the hint opens (or 20 s pass).
  bool DriveUntilTheHint(Vexa_CarControllerV3& car) {
    Vexa_CarControllerV3::SetEngineRunning(car, true);
    car.handbrakeInput = 0;
    car.gasInput = 1;
    for (int i = 0; i < 200 && !Hint().gameObject().ActiveSelf(); ++i) world.StepSeconds(0.1f);
    return Hint().gameObject().ActiveSelf();
  }

  Vexa_MobileButtons* buttons = nullptr;
  DragRaceUI* panel = nullptr;
  GearBoxUI* hintGearBox = nullptr;
  GUIGroup* perfect = nullptr;
  GUIGroup* good = nullptr;
  GUIGroup* bad = nullptr;
};

// Every car is held straight and upright, the player shifts by hand, and the controls take the
// drag layout from the start until the end of the race.
TEST_F(DragRaceTest, CarsAreLockedAndTheControlsInDragLayoutWhileItRuns) {
  DragRaceMission& race = Drag(2);
  Place(race);
  StartAndGo(race);
  EXPECT_TRUE(buttons->DragMode);
  // the mission car and the opponent, both made under the race
  const auto cars = race.GetComponentsInChildren<Vexa_CarControllerV3>();
  ASSERT_EQ(cars.size(), 2u);
  for (const auto* car : cars) {
    const auto* body = car->GetComponent<engine::Rigidbody>();
    ASSERT_NE(body, nullptr);
    const int frozen = static_cast<int>(engine::RigidbodyConstraints::FreezeRotation);
    EXPECT_EQ(static_cast<int>(body->constraints) & frozen, frozen);
  }
  Vexa_CarControllerV3& car = *race.MissionPlayerCar.controller;
  EXPECT_TRUE(car.LockSteering());
  EXPECT_FALSE(car.automaticGear);
  race.FinishMission(MissionResult::CANCEL);
  world.StepSeconds(3);
  EXPECT_FALSE(buttons->DragMode);
}

// An up-shift is graded by the engine speed at the shift; the top gear does not shift and shows
// nothing; a down-shift shifts and grades nothing.
TEST_F(DragRaceTest, UpShiftsAreGradedByTheEngineSpeed) {
  GameData::SetInt(kTutorialId, 1);  // the hint was seen in an earlier run
  DragRaceMission& race = Drag();
  Place(race);
  StartAndGo(race);
  Vexa_CarControllerV3& car = *race.MissionPlayerCar.controller;
  const struct {
    float rpmDot;
    int gear;  // before the shift; -1: the top gear
    DragRaceUI::SwitchGrade shown;
    bool shifts;
  } cases[] = {{0.875f, 1, DragRaceUI::SwitchGrade::GOOD, true}, {0.925f, 1, DragRaceUI::SwitchGrade::PERFECT, true},
               {0.8f, 1, DragRaceUI::SwitchGrade::BAD, true},    {0.93f, 1, DragRaceUI::SwitchGrade::BAD, true},
               {0.9f, 2, DragRaceUI::SwitchGrade::PERFECT, true}, {0.85f, 2, DragRaceUI::SwitchGrade::GOOD, true},
               {0.3f, 1, DragRaceUI::SwitchGrade::BAD, true},    {0.9f, -1, DragRaceUI::SwitchGrade::PERFECT, false}};
  GUIGroup* const popups[] = {perfect, good, bad};  // in grade order
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rpmDot);
    for (GUIGroup* popup : {perfect, good, bad}) popup->gameObject().SetActive(false);
    const int before = c.gear < 0 ? car.totalGears - 1 : c.gear;
    car.currentGear = before;
    car.engineRPM = c.rpmDot * car.maxEngineRPM;
    panel->gearBoxUI->GearUp();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(popups[i]->IsShown(), c.shifts && i == static_cast<int>(c.shown));
    if (c.shifts) {
      EXPECT_FLOAT_EQ(panel->engineRpmDot, c.rpmDot);
    }
    world.StepSeconds(1.5f);  // the gear change runs its course
    EXPECT_EQ(car.currentGear, c.shifts ? before + 1 : before);
  }
  car.currentGear = 3;
  panel->gearBoxUI->GearDown();
  world.StepSeconds(1.5f);
  EXPECT_EQ(car.currentGear, 2);
  for (GUIGroup* popup : {perfect, good, bad}) EXPECT_FALSE(popup->IsShown());
}

// Near the shift point the hint opens over a hidden gear box and waits: a down-shift does
// nothing, its own up-shift control closes it, stored, and it never shows again. A race that
// ends under the hint closes it unviewed and gives the gear box back, and the next run shows it.
TEST_F(DragRaceTest, TheShiftHintWaitsForAnUpShift) {
  const struct {
    const char* name;
    bool endUnderTheHint;
  } cases[] = {{"the race ends under it", true}, {"closed by an up-shift", false}};
  DragRaceMission& race = Drag();
  Place(race);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    StartAndGo(race);
    Vexa_CarControllerV3& car = *race.MissionPlayerCar.controller;
    EXPECT_FALSE(Hint().gameObject().ActiveSelf());
    ASSERT_TRUE(DriveUntilTheHint(car));
    EXPECT_GT(car.engineRPM / car.maxEngineRPM, 0.85f);
    EXPECT_FALSE(panel->gearBoxUI->gameObject().ActiveSelf());
    const int gear = car.currentGear;
    car.gasInput = 0;
    panel->gearBoxUI->GearDown();  // (a hidden gear box's event, as a test raises it)
    world.StepSeconds(1.5f);
    EXPECT_EQ(car.currentGear, gear);
    EXPECT_TRUE(Hint().gameObject().ActiveSelf());
    if (!c.endUnderTheHint) {
      hintGearBox->GearUp();
      world.StepSeconds(1.5f);
      EXPECT_EQ(car.currentGear, gear + 1);
      EXPECT_FALSE(Hint().gameObject().ActiveSelf());
      EXPECT_TRUE(panel->gearBoxUI->gameObject().ActiveSelf());
      EXPECT_EQ(GameData::GetInt(kTutorialId), 1);
      // a later shift near the top in the same run does not open it again
      car.gasInput = 1;
      EXPECT_FALSE(DriveUntilTheHint(car));
      race.FinishMission(MissionResult::CANCEL);
      world.StepSeconds(3);
      // nor does the next run
      StartAndGo(race);
      EXPECT_FALSE(DriveUntilTheHint(*race.MissionPlayerCar.controller));
    } else {
      race.FinishMission(MissionResult::CANCEL);
      world.StepSeconds(3);
      EXPECT_FALSE(Hint().gameObject().ActiveSelf());
      EXPECT_TRUE(panel->gearBoxUI->gameObject().ActiveSelf());
      hintGearBox->GearUp();  // nobody waits for it any more
      EXPECT_EQ(GameData::GetInt(kTutorialId), 0);
      StartAndGo(race);
      EXPECT_TRUE(DriveUntilTheHint(*race.MissionPlayerCar.controller));
    }
    race.FinishMission(MissionResult::CANCEL);
    world.StepSeconds(3);
  }
}

// A hint seen before stays away, except in a development build that asks for it every run.
TEST_F(DragRaceTest, AlwaysShowTutorialHoldsInDevelopmentBuildsOnly) {
  const struct {
    bool development;
    bool shown;
  } cases[] = {{false, false}, {true, true}};
  GameData::SetInt(kTutorialId, 1);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.development);
    engine::Application::SetDevelopmentBuild(c.development);
    DragRaceMission& race = Drag();
    race.alwaysShowTutorial = true;
    Place(race);
    StartAndGo(race);
    EXPECT_EQ(DriveUntilTheHint(*race.MissionPlayerCar.controller), c.shown);
    race.FinishMission(MissionResult::CANCEL);
    world.StepSeconds(3);
    engine::Destroy(race.gameObject());
    world.Step();
  }
  engine::Application::SetDevelopmentBuild(false);
}

// The exit dialog's buttons reach the running race through the panel: leave cancels it, finish
// ends it with success.
TEST_F(DragRaceTest, TheExitDialogButtonsEndTheRace) {
  GameData::SetInt(kTutorialId, 1);
  const struct {
    const char* handler;
    MissionResult result;
  } cases[] = {{"CloseMission", MissionResult::CANCEL}, {"OnFinishMission", MissionResult::SUCCESS}};
  DragRaceMission& race = Drag();
  Place(race);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.handler);
    StartAndGo(race);
    ASSERT_TRUE(race.Started());
    EXPECT_TRUE(engine::CallHandler(*panel, c.handler, {}));
    world.StepSeconds(3);
    EXPECT_FALSE(race.Started());
    EXPECT_EQ(race.Result(), c.result);
    EXPECT_FALSE(race.MissionPlayerCar);
  }
}

// An electric car is refused with the electric popup's code; a car that fails the base check
// gets the base code; a petrol car may start.
TEST_F(DragRaceTest, ElectricCarsAreRefused) {
  DragRaceMission& race = Drag();
  Place(race);
  GameObject* bare = GameObject::Create("BareCar");
  const struct {
    const char* name;
    EngineType engine;
    bool trunkRequired;
    bool bareCar;
    int code;
  } cases[] = {{"petrol", EngineType::Petrol, false, false, -1},
               {"electric", EngineType::Electric, false, false, 8},
               {"no trunk", EngineType::Electric, true, true, 4}};
  panel->AttachMission(&race);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ownCar->GetComponent<Vexa_CarControllerV3>()->engineType = c.engine;
    race.trunkRequired = c.trunkRequired;
    currentCar = c.bareCar ? bare : nullptr;
    EXPECT_EQ(panel->GetUnavailableCode(), c.code);
    panel->OnStartMission();
    world.StepSeconds(0.5f);
    EXPECT_EQ(race.Started(), c.code < 0);
    if (race.Started()) {
      race.FinishMission(MissionResult::CANCEL);
      world.StepSeconds(3);
      panel->AttachMission(&race);
    }
  }
}

}  // namespace
