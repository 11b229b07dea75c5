// The drag race, the time trial and the race of the day in the demo city: the strip and the
// clock as the scene sets them, one daily race offered at one of its spots at each start of the
// city, and a drag race driven on the strip with the shift hint closed by its own control.
#include <gtest/gtest.h>

#include <set>

#include "core/game_data.h"
#include "core/global_events.h"
#include "core/scenes/game_controller.h"
#include "core/spawn_points.h"
#include "driving/gear_box_ui.h"
#include "driving/vexa_ai_waypoints_container.h"
#include "driving/vexa_car_controller_v3.h"
#include "engine/math/random.h"
#include "engine/widgets/button.h"
#include "engine/widgets/widgets.h"
#include "missions/drag_race_mission.h"
#include "missions/drag_race_ui.h"
#include "missions/mission_trigger.h"
#include "missions/random_race_mission_launcher.h"
#include "missions/time_trial_race_mission.h"
#include "tests/play/city_test_support.h"
#include "ui/simple_tutorial_ui.h"

namespace {

using city_test::CityTest;
using engine::GameObject;
using engine::Vector3;

template <class T>
T* Mission(const char* path) {
  GameObject* go = GameObject::Find(path);
  return go ? go->GetComponent<T>() : nullptr;
}

class CityRaceEventsTest : public CityTest {
 protected:
  void SetUp() override {
    CityTest::SetUp();
    FirstStart();
    GameController::SetPlayerInCarSaved(true);
    engine::Random::InitState(22);
    LoadCity();
  }
};

// The strip is 400 m from the grid to the line for two racers; the time trial counts down from
// 30 s; the drag screen has its gear box and the hint with its own up-shift control.
TEST_F(CityRaceEventsTest, TheStripAndTheClockAreAsTheCitySetsThem) {
  auto* drag = Mission<DragRaceMission>("Missions/DragRace1");
  ASSERT_NE(drag, nullptr);
  EXPECT_EQ(drag->missionID, "drag_race_1");
  EXPECT_EQ(drag->racersCount, 2);
  ASSERT_TRUE(drag->spawn && drag->waypoints);
  ASSERT_EQ(drag->spawn->points().size(), 2u);
  const Vector3 line = drag->waypoints->Get(drag->waypoints->Count() - 1)->Position();
  for (const auto& place : drag->spawn->points()) EXPECT_NEAR(line.x - place->Position().x, 400, 0.5f);
  auto* screen = dynamic_cast<DragRaceUI*>(drag->ui.Get());
  ASSERT_NE(screen, nullptr);
  EXPECT_TRUE(screen->gearBoxUI);
  ASSERT_TRUE(drag->tutorial);
  EXPECT_FALSE(drag->tutorial->gameObject().ActiveSelf());
  EXPECT_NE(drag->tutorial->GetComponentInChildren<GearBoxUI>(true), nullptr);

  auto* trial = Mission<TimeTrialRaceMission>("Missions/TimeTrialCity1");
  ASSERT_NE(trial, nullptr);
  EXPECT_EQ(trial->missionID, "time_trial_city_1");
  EXPECT_EQ(trial->timerType, TimedMission::TimerType::DOWN);
  EXPECT_FLOAT_EQ(trial->missionTime, 30);
  EXPECT_FLOAT_EQ(trial->timePer100m, 5);
}

// Each start of the city offers one of the three daily races, rewarded in hundreds, at one of
// the three spots, and remembers which.
TEST_F(CityRaceEventsTest, EachStartOffersOneDailyRaceAtOneOfItsSpots) {
  std::set<int> picks;
  std::set<float> spots;
  for (int start = 0; start < 8; ++start) {
    SCOPED_TRACE(start);
    if (start > 0) ReloadCity();
    RandomRaceMissionLauncher* launcher = RandomRaceMissionLauncher::Instance();
    ASSERT_NE(launcher, nullptr);
    ASSERT_EQ(launcher->childrens.size(), 3u);
    RaceMission* race = launcher->Mission();
    ASSERT_NE(race, nullptr);
    EXPECT_EQ(race->missionID, "mission_daily_random_event");
    int active = 0;
    for (const auto& child : launcher->childrens) active += child->gameObject().ActiveSelf() ? 1 : 0;
    EXPECT_EQ(active, 1);
    EXPECT_TRUE(race->gameObject().ActiveSelf());
    EXPECT_EQ(race->reward % 100, 0);
    EXPECT_GE(race->reward, 5000);
    EXPECT_LE(race->reward, 19900);
    const int index = GameData::GetInt("random_mission_index", -1);
    EXPECT_EQ(launcher->childrens[static_cast<std::size_t>(index)].Get(), race);
    picks.insert(index);
    MissionTrigger* zone = Mission<MissionTrigger>("Missions/RandomRace/StartTrigger");
    ASSERT_NE(zone, nullptr);
    EXPECT_TRUE(zone->gameObject().ActiveSelf());
    EXPECT_EQ(zone->mission.Get(), race);
    const auto& points = Mission<SpawnPoints>("Missions/RandomRace/SpawnPoints")->points();
    ASSERT_EQ(points.size(), 3u);
    bool atSpot = false;
    for (const auto& p : points) atSpot |= Vector3::Distance(p->Position(), zone->transform().Position()) < 0.01f;
    EXPECT_TRUE(atSpot);
    spots.insert(zone->transform().Position().x);
  }
  EXPECT_GE(picks.size(), 2u);
  EXPECT_GE(spots.size(), 2u);
}

// On the strip: the player's car waits on the grid, then at full gas the hint opens near the
// shift point over a hidden gear box; its own control shifts up and closes it; shifting on up
// the gears the car reaches the line and the race ends, with the own car back.
TEST_F(CityRaceEventsTest, ADragRaceOnTheStripWithTheShiftHint) {
  auto* drag = Mission<DragRaceMission>("Missions/DragRace1");
  ASSERT_NE(drag, nullptr);
  auto* screen = dynamic_cast<DragRaceUI*>(drag->ui.Get());
  ASSERT_NE(screen, nullptr);
  GameController* driver = GameController::Instance();
  GameObject* own = driver->CurrentCar.gameObject.Get();
  std::vector<MissionResult> ends;
  GlobalEvents::onMissionEnd.Subscribe([&ends](BaseMission*, MissionResult r) { ends.push_back(r); });
  drag->StartMission();
  for (int i = 0; i < 1200 && !drag->IsTimerActive(); ++i) world_.Step();
  ASSERT_TRUE(drag->IsTimerActive());
  Vexa_CarControllerV3& car = *drag->MissionPlayerCar.controller;
  EXPECT_LT(Vector3::Distance(car.transform().Position(), drag->spawn->points()[drag->PlayerSpawnNumber]->Position()),
            1.5f);
  Vexa_CarControllerV3::SetEngineRunning(car, true);
  ASSERT_TRUE(engine::Widgets::Press("CarCanvas/MobileControls/Gas"));
  for (int i = 0; i < 200 && !drag->tutorial->gameObject().ActiveSelf(); ++i) world_.StepSeconds(0.1f);
  ASSERT_TRUE(drag->tutorial->gameObject().ActiveSelf());
  EXPECT_FALSE(screen->gearBoxUI->gameObject().ActiveSelf());
  const int gear = car.currentGear;
  engine::Button* up = drag->tutorial->GetComponentInChildren<engine::Button>(true);
  ASSERT_NE(up, nullptr);
  EXPECT_TRUE(up->Click());
  world_.StepSeconds(1);
  EXPECT_EQ(car.currentGear, gear + 1);
  EXPECT_FALSE(drag->tutorial->gameObject().ActiveSelf());
  EXPECT_TRUE(screen->gearBoxUI->gameObject().ActiveSelf());
  EXPECT_TRUE(drag->tutorial->IsViewed());
  // The race car goes when the race ends, a step before the end is heard.
  const engine::Ref<Vexa_CarControllerV3> raceCar(&car);
  for (int i = 0; i < 900 && ends.empty(); ++i) {
    if (raceCar && raceCar->engineRPM > 0.9f * raceCar->maxEngineRPM) screen->gearBoxUI->GearUp();
    world_.StepSeconds(0.1f);
  }
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_NE(ends[0], MissionResult::CANCEL);
  EXPECT_GT(own->transform().Position().x, 150);  // the own car is put where the race ended
  ASSERT_TRUE(engine::Widgets::Release("CarCanvas/MobileControls/Gas"));
  world_.StepSeconds(3);
  EXPECT_TRUE(own->ActiveSelf());
  EXPECT_EQ(driver->CurrentCar.gameObject.Get(), own);
}

}  // namespace
