/*
 * Checks the mission timer by its reports and the mission results, and the event mission by the
 * analytics lines it writes. Noting records each report with its game time before passing it on,
 * and the fixture collects the result of every mission that ends. The tests step the world by game
 * seconds, so minutes of timer take no real waiting.
 */
#include "missions/timed_mission.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "core/game_data.h"
#include "core/global_events.h"
#include "core/gui_group.h"
#include "core/register_core_services.h"
#include "engine/object/game_object.h"
#include "engine/platform/analytics.h"
#include "engine/runtime/time.h"
#include "engine/runtime/world.h"
#include "engine/testing/reset_fixture.h"
#include "engine/widgets/text.h"
#include "missions/event_mission.h"
#include "missions/mission_manager.h"
#include "missions/mission_ui.h"
#include "missions/register_missions.h"

namespace {

using engine::GameObject;

// A timed mission that notes the timer's reports with the game time they came at.
template <class Base>
class Noting : public Base {
 public:
  std::vector<std::pair<float, float>> reports;  // (game time, timer value)
  // Zero rewards keep coins out of these runs.
  int GetReward() override { return 0; }
  int GetFinalReward() override { return 0; }

 protected:
  void OnMissionReset() override {}
  void OnMissionDisable() override {}
  void OnTimerUpdate(float time) override {
    reports.emplace_back(engine::Time::time(), time);
    Base::OnTimerUpdate(time);
  }
};
using NotingMission = Noting<TimedMission>;

class TimedMissionTest : public engine::testing::ResetFixture {
 protected:
  // Five of these frames make one report period, and a report can come about one frame late, which
  // is why the tolerances below are 0.11.
  static engine::World::Settings TenthSecondFrames() {
    engine::World::Settings s;
    s.frameTime = 0.1f;
    return s;
  }
  void SetUp() override {
    ResetFixture::SetUp();
    RegisterCoreServices(engine::TypeRegistry::Global());
    RegisterMissionTypes(engine::TypeRegistry::Global());
    GameData::Load();
    // The list is shared by all missions of a test, so it is cleared before a second mission is
    // judged.
    GlobalEvents::onMissionEnd.Subscribe([this](BaseMission*, MissionResult r) { results.push_back(r); });
  }
  void ResetGame() override { GameData::Unload(); }
  template <class M>
  M& Make(const char* name) {
    GameObject* go = GameObject::Create(name);
    go->SetActive(false);
    M& m = go->AddComponent<M>();
    m.missionID = name;
    m.startWithPreloader = false;
    m.endWithPreloader = false;
    GameObject* screen = GameObject::Create(std::string(name) + "UI");
    screen->SetActive(false);
    MissionUI& ui = screen->AddComponent<MissionUI>();
    // Each call points failReason at the newest mission's text, so a test reads it before making
    // another mission.
    failReason = &GameObject::Create("FailReason")->AddComponent<engine::Text>();
    ui.failReasonText = failReason;
    screen->SetActive(true);
    m.ui = &ui;
    go->SetActive(true);
    return m;
  }
  engine::World world{TenthSecondFrames()};
  engine::Text* failReason = nullptr;
  std::vector<MissionResult> results;
};

// The default timer counts down from 300: 300 at once, then every half second a value half a
// second smaller, and a FAILURE with the fail reason at the first look below 0.
TEST_F(TimedMissionTest, TheDefaultTimerCountsDownFromThreeHundredAndFailsBelowZero) {
  auto& m = Make<NotingMission>("Delivery");
  m.failReasonAtTimerEnd = "time_is_over";
  EXPECT_EQ(m.TimerUpdateTime(), 0.5f);
  std::vector<bool> active;
  m.onTimerActiveStateChanged.Subscribe([&](bool on) { active.push_back(on); });
  m.StartMission();
  // The start routine waits one frame before it starts the timer, so this step brings the first
  // report.
  world.Step();
  EXPECT_TRUE(m.IsTimerActive());
  ASSERT_EQ(m.reports.size(), 1u);
  EXPECT_EQ(m.reports[0].second, 300);
  const float started = m.reports[0].first;
  // The value is still about 1 here, so no result may have come yet.
  world.StepSeconds(299);
  EXPECT_TRUE(results.empty());
  for (std::size_t i = 1; i < m.reports.size(); ++i) {
    EXPECT_NEAR(m.reports[i].first - started, 0.5f * i, 0.11f) << i;
    EXPECT_NEAR(m.reports[i].second, 300 - 0.5f * i, 0.11f) << i;
  }
  world.StepSeconds(2);
  ASSERT_EQ(results, std::vector<MissionResult>{MissionResult::FAILURE});
  // The routine checks the value before it reports, so the negative value that ends the run is
  // never reported.
  EXPECT_GE(m.reports.back().second, 0);
  EXPECT_LT(m.MissionTimer(), 0);
  EXPECT_EQ(failReason->text, "time_is_over");
  EXPECT_FALSE(m.IsTimerActive());
  // A single false: the timer's end clears the flag silently, and only the stop in the end routine
  // raises the event.
  EXPECT_EQ(active, (std::vector<bool>{true, false}));
}

// Counting up to 60 reports from 0 and ends with resultAtTimerEnd (here a survived SUCCESS,
// with no fail reason); -1 reports without end; timerAtStart off waits for the subclass.
TEST_F(TimedMissionTest, UpToSixtyEndsWithItsResultAndAnEndlessTimerNeverDoes) {
  auto& up = Make<NotingMission>("Survive");
  up.timerType = TimedMission::TimerType::UP;
  up.missionTime = 60;
  up.resultAtTimerEnd = MissionResult::SUCCESS;
  // A reason is set on purpose: it is shown only for a FAILURE, so the text must stay empty after
  // this SUCCESS.
  up.failReasonAtTimerEnd = "unused";
  up.StartMission();
  world.Step();
  ASSERT_FALSE(up.reports.empty());
  EXPECT_EQ(up.reports[0].second, 0);
  // The timer stands near 59.5, one look short of its limit.
  world.StepSeconds(59.5f);
  EXPECT_TRUE(results.empty());
  world.StepSeconds(1.5f);
  EXPECT_EQ(results, std::vector<MissionResult>{MissionResult::SUCCESS});
  EXPECT_LT(up.reports.back().second, 60);
  EXPECT_EQ(failReason->text, "");

  results.clear();
  auto& endless = Make<NotingMission>("Endless");
  // Only the time is changed, so the timer type stays DOWN and the value starts at -1.
  endless.missionTime = TimedMission::TIMER_INFINITY;
  endless.StartMission();
  world.StepSeconds(400);
  EXPECT_TRUE(results.empty());
  EXPECT_TRUE(endless.IsTimerActive());
  EXPECT_EQ(endless.reports[0].second, -1);
  // From -1, some 400 seconds lead to about -401, and the last report is at most about half a
  // second old.
  EXPECT_LT(endless.reports.back().second, -399);  // an endless countdown keeps counting

  auto& later = Make<NotingMission>("Later");
  later.timerAtStart = false;
  endless.FinishMission(MissionResult::CANCEL);
  // The end routine waits a frame before it stops the timer, so the endless run needs time to wind
  // down.
  world.StepSeconds(1);
  later.StartMission();
  world.StepSeconds(5);
  EXPECT_TRUE(later.Started());
  EXPECT_TRUE(later.reports.empty());
  // Update leaves the value alone while the timer is inactive, so five seconds of mission add
  // nothing.
  EXPECT_EQ(later.MissionTimer(), 0);
  later.StartMissionTimer();
  // No step is needed: the first report comes inside the call that starts the timer.
  EXPECT_EQ(later.reports.size(), 1u);
}

// The event shows up with its chance: never at 0, always at 100, and then it is reported.
TEST_F(TimedMissionTest, AnEventShowsUpByItsChanceAndReportsItself) {
  const auto events = engine::LocalAnalytics::EventsFile();
  // Lines from an earlier run would spoil the count at the end.
  std::filesystem::remove(events);
  for (float chance : {0.0f, 100.0f}) {
    for (int i = 0; i < 20; ++i) {
      GameObject* go = GameObject::Create("Event");
      go->SetActive(false);
      auto& e = go->AddComponent<Noting<EventMission>>();
      // The two chances use different ids, so a report sent at chance 0 would show up as a line
      // with the wrong event.
      e.missionID = chance > 0 ? "forsaken_car" : "never";
      e.chance = chance;
      // The chance is set before activation, and the outcome can be read right after it, without a
      // world step.
      go->SetActive(true);
      EXPECT_EQ(e.EventShown(), chance > 0);
    }
  }
  std::ifstream in(engine::LocalAnalytics::EventsFile());  // asked again: what was sent is written
  int lines = 0;
  for (std::string line; std::getline(in, line); ++lines)
    EXPECT_EQ(line, R"({"event":"mission_event_shown","parameters":{"event":"forsaken_car"}})");
  // Twenty objects at chance 100 give one line each, and the twenty at chance 0 give none.
  EXPECT_EQ(lines, 20);
}

}  // namespace
