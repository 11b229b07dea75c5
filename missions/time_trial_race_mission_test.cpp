#include "missions/time_trial_race_mission.h"

#include <gtest/gtest.h>

#include "core/global_events.h"
#include "core/gui_group.h"
#include "core/timed_popup.h"
#include "engine/physics/rigidbody.h"
#include "engine/widgets/text.h"
#include "missions/race_events_test_support.h"
#include "missions/time_trial_race_ui.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// The course: 0 just past the grid, legs of 60, 250 and 50 m, the line at the last point.
const std::vector<Vector3> kCourse = {{-185, 0.5f, 200}, {-125, 0.5f, 200}, {125, 0.5f, 200}, {175, 0.5f, 200}};

class TimeTrialTest : public test_race_events::RaceFixture {
 protected:
  void SetUp() override {
    RaceFixture::SetUp();
    GameObject* screen = GameObject::Create("TimeTrialUI");
    screen->SetActive(false);
    panel = &screen->AddComponent<TimeTrialRaceUI>();
    GameObject* popup = Child(*screen, "AddedTime");
    popup->SetActive(false);
    auto& group = popup->AddComponent<TimedPopup>();
    group.fade = false;
    group.durationSeconds = 1;
    panel->additionalTimePopup = &group;
    panel->additionalTimeText = &Child(*popup, "Text")->AddComponent<engine::Text>();
    GameObject* record = Child(*screen, "NewRecord");
    record->SetActive(false);
    panel->newRecordPopup = &record->AddComponent<TimedPopup>();
    panel->newRecordPopup->fade = false;
    screen->SetActive(true);
    trial = &Race<TimeTrialRaceMission>("time_trial_test", {{-200, 0.6f, 200}}, kCourse, true);
    trial->ui = panel;
    trial->timerType = TimedMission::TimerType::DOWN;
    trial->missionTime = 30;
    Place(*trial);
  }
  // Puts the mission car at a course point; the pass shows at the next physics step.
  void DriveTo(int point) {
    engine::Transform& car = *trial->MissionPlayerCar.transform;
    car.SetPosition(kCourse[static_cast<std::size_t>(point)] + Vector3{0, 0.1f, 0});
    world.StepSeconds(0.05f);
  }

  TimeTrialRaceUI* panel = nullptr;
  TimeTrialRaceMission* trial = nullptr;
};

// Each waypoint passed adds the time of the leg ahead, shown as "+ 12.5" for 250 m; the line
// ends the run with success and adds nothing.
TEST_F(TimeTrialTest, EachWaypointAddsTheTimeOfTheLegAhead) {
  StartAndGo(*trial);
  const struct {
    int point;
    float added;
    const char* text;
  } passes[] = {{1, 12.5f, "+ 12.5"}, {2, 2.5f, "+ 2.5"}};
  for (const auto& p : passes) {
    SCOPED_TRACE(p.point);
    panel->additionalTimePopup->gameObject().SetActive(false);
    const float before = trial->MissionTimer();
    DriveTo(p.point);
    EXPECT_NEAR(trial->MissionTimer(), before + p.added, 0.1f);
    EXPECT_TRUE(panel->additionalTimePopup->IsShown());
    EXPECT_EQ(panel->additionalTimeText->text, p.text);
  }
  panel->additionalTimePopup->gameObject().SetActive(false);
  DriveTo(3);
  EXPECT_TRUE(trial->Finished());
  EXPECT_EQ(trial->Result(), MissionResult::SUCCESS);
  EXPECT_FALSE(panel->additionalTimePopup->IsShown());
  EXPECT_EQ(TimeTrialRaceUI::AddedTimeText(0.25f), "+ 0.3");  // one decimal
}

// The run's time is the game time from the start to the line, also when frames come slower than
// the timer's reports; it replaces a stored best that is slower or none, with the new-record
// popup, and leaves a faster one alone.
TEST_F(TimeTrialTest, TheRunTimeIsTheBestWhenItBeatsTheStoredOne) {
  const struct {
    float stored;
    float run;
    float frame;
    bool record;
  } cases[] = {{65.0f, 61.3f, 1.0f / 60, true}, {65.0f, 70.0f, 1.0f / 60, false},
               {0, 20.0f, 0.25f, true}};
  trial->missionTime = 200;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.run);
    GameData::SetFloat(RaceMission::BestTimeKey("time_trial_test"), c.stored);
    panel->newRecordPopup->gameObject().SetActive(false);
    StartAndGo(*trial);
    world.settings().frameTime = c.frame;
    world.StepSeconds(c.run - 0.05f - c.frame);
    world.settings().frameTime = 1.0f / 60;
    DriveTo(1);
    DriveTo(2);
    DriveTo(3);
    ASSERT_EQ(trial->Result(), MissionResult::SUCCESS);
    EXPECT_NEAR(trial->TimeTrialTimer(), c.run + 0.1f - c.frame, 0.1f);
    EXPECT_NEAR(trial->BestRaceTime(), c.record ? trial->TimeTrialTimer() : c.stored, 0.001f);
    EXPECT_EQ(panel->newRecordPopup->IsShown(), c.record);
    world.StepSeconds(3);
  }
}

// Out of time before the line: the run fails, nothing is stored, and the next run counts anew.
TEST_F(TimeTrialTest, RunningOutOfTimeFails) {
  std::vector<MissionResult> ends;
  GlobalEvents::onMissionEnd.Subscribe([&ends](BaseMission*, MissionResult r) { ends.push_back(r); });
  StartAndGo(*trial);
  DriveTo(1);  // 30 s and 12.5 s more
  world.StepSeconds(41.5f);
  EXPECT_TRUE(ends.empty());
  EXPECT_FALSE(trial->Finished());
  world.StepSeconds(5);
  EXPECT_EQ(ends, std::vector<MissionResult>{MissionResult::FAILURE});
  EXPECT_EQ(trial->BestRaceTime(), 0);
  world.StepSeconds(3);
  StartAndGo(*trial);
  EXPECT_LT(trial->TimeTrialTimer(), 0.5f);
}

}  // namespace
