#include "missions/mission.h"

#include <gtest/gtest.h>

#include "core/back_button.h"
#include "core/game_data.h"
#include "core/global_events.h"
#include "core/gui_group.h"
#include "core/player_coins.h"
#include "core/register_core_services.h"
#include "core/string_extensions.h"
#include "engine/log/debug.h"
#include "engine/widgets/text.h"
#include "engine/runtime/application.h"
#include "engine/runtime/world.h"
#include "engine/store/key_value_store.h"
#include "engine/testing/reset_fixture.h"
#include "missions/enter_mission_ui.h"
#include "missions/first_launch_mission.h"
#include "missions/game_tutorial_mission.h"
#include "missions/mission_manager.h"
#include "missions/mission_ui.h"
#include "missions/register_missions.h"
#include "missions/test_drive_mission.h"
#include "ui/pause_ui.h"

namespace {

using engine::GameObject;

GUIGroup& Panel(const char* name) {
  auto& panel = GameObject::Create(name)->AddComponent<GUIGroup>();
  panel.fade = false;
  return panel;
}

// A mission with its own screen (a fail panel), set up as a scene file does: fields first.
template <class M>
M& MakeMission(const std::string& id, const char* name) {
  GameObject* go = GameObject::Create(name);
  go->SetActive(false);
  M& m = go->AddComponent<M>();
  m.missionID = id;
  m.logs = true;
  m.startWithPreloader = false;
  m.endWithPreloader = false;
  GameObject* screen = GameObject::Create(std::string(name) + "UI");
  screen->SetActive(false);
  MissionUI& ui = screen->AddComponent<MissionUI>();
  ui.failUI = &Panel("Fail");
  ui.finishUI = &Panel("Finish");
  screen->SetActive(true);
  m.ui = &ui;
  go->SetActive(true);
  return m;
}

class MissionTest : public engine::testing::ResetFixture {
 protected:
  void SetUp() override {
    ResetFixture::SetUp();
    RegisterCoreServices(engine::TypeRegistry::Global());
    RegisterMissionTypes(engine::TypeRegistry::Global());
    GameData::Load();
    GlobalEvents::onMissionStart.Subscribe([this](BaseMission* m) { events.push_back("start " + m->missionID); });
    GlobalEvents::onMissionEnd.Subscribe([this](BaseMission* m, MissionResult r) {
      events.push_back("end " + m->missionID + " " + MissionResultName(r));
    });
    Mission::onComplete.Subscribe([this](Mission* m) { events.push_back("complete " + m->missionID); });
  }
  void ResetGame() override { GameData::Unload(); }
  MissionManager& Manager(std::vector<Mission*> missions) {
    GameObject* go = GameObject::Create("MissionManager");
    go->SetActive(false);
    auto& manager = go->AddComponent<MissionManager>();
    for (Mission* m : missions) manager.missions.emplace_back(m);
    go->SetActive(true);
    return manager;
  }
  // Runs the mission from its start to its end with that result.
  void Play(Mission& m, MissionResult result) {
    m.StartMission();
    world.StepSeconds(0.2f);
    ASSERT_TRUE(m.Started());
    m.FinishMission(result);
    world.StepSeconds(0.2f);
  }
  engine::World world;
  std::vector<std::string> events;
};

TEST_F(MissionTest, StartAndFinishRaiseTheirEventsAndTheFirstSuccessIsStoredAndPaidDouble) {
  auto& tutorial = MakeMission<GameTutorialMission>("tutorial", "Tutorial");
  tutorial.reward = 100;
  tutorial.percentChance = 0;
  tutorial.lockAfterComplete = 0;
  Manager({&tutorial});
  const std::int32_t coins = PlayerCoins::Coins();
  EXPECT_FALSE(tutorial.IsCompleted());
  EXPECT_TRUE(tutorial.DoubleReward());

  const struct {
    MissionResult result;
    std::int32_t paid;
    const char* events;
  } runs[] = {
      {MissionResult::FAILURE, 0, "start tutorial|end tutorial FAILURE|"},
      {MissionResult::SUCCESS, 200, "start tutorial|complete tutorial|end tutorial SUCCESS|"},
      {MissionResult::SUCCESS, 100, "start tutorial|end tutorial SUCCESS|"},  // completed: single, no event
      {MissionResult::CANCEL, 0, "start tutorial|end tutorial CANCEL|"},
  };
  std::int32_t before = coins;
  for (const auto& run : runs) {
    events.clear();
    Play(tutorial, run.result);
    std::string joined;
    for (const auto& e : events) joined += e + "|";
    EXPECT_EQ(joined, run.events) << MissionResultName(run.result);
    EXPECT_EQ(PlayerCoins::Coins() - before, run.paid) << MissionResultName(run.result);
    EXPECT_EQ(tutorial.ui->ActiveMission.Get(), &tutorial);  // kept after the end
    EXPECT_EQ(MissionManager::Instance()->ActiveMission(), nullptr);
    before = PlayerCoins::Coins();
  }
  EXPECT_TRUE(tutorial.IsCompleted());
  EXPECT_EQ(GameData::GetInt("tutorial_completed"), 1);
  EXPECT_GT(GameData::GetLong("tutorial_finished"), 0);
  // Each end saved the record at once.
  EXPECT_EQ(engine::KeyValueStore::Instance().GetString(GameData::FILE_NAME), GameData::ToJson());
}

TEST_F(MissionTest, CompletionIsReadFromThePlainKeyOrTheAllMissionsMark) {
  EXPECT_FALSE(Mission::IsMissionCompleted("parking_1"));
  GameData::SetInt("parking_1_completed", 2);
  EXPECT_FALSE(Mission::IsMissionCompleted("parking_1"));
  GameData::SetInt("parking_1_completed", 1);
  EXPECT_TRUE(Mission::IsMissionCompleted("parking_1"));
  EXPECT_FALSE(Mission::IsMissionCompleted("race_1"));
  GameData::SetInt(StringExtensions::GetStableHashString("all_missions_completed"), 1);
  EXPECT_TRUE(Mission::IsMissionCompleted("race_1"));
  GameData::SetInt("all_missions_completed", 0);
  EXPECT_TRUE(Mission::IsMissionCompleted("race_1"));  // the hashed key is the one read
}

// While one mission runs the manager hides every mission of another id and shows them again
// when it ends; a start while one runs is refused.
TEST_F(MissionTest, TheManagerHidesTheOtherMissionsWhileOneRuns) {
  auto& tutorial = MakeMission<GameTutorialMission>("tutorial", "Tutorial");
  auto& drive = MakeMission<TestDriveMission>("test_drive", "TestDrive");
  auto& twin = MakeMission<TestDriveMission>("test_drive", "TestDriveTwin");
  tutorial.lockAfterComplete = 0;
  MissionManager& manager = Manager({&tutorial, &drive, &twin});
  engine::LogCapture log;

  drive.StartMission();
  world.StepSeconds(0.2f);
  EXPECT_EQ(manager.ActiveMission(), &drive);
  EXPECT_EQ(log.Count("Mission [Tutorial] : Hide"), 1);
  EXPECT_EQ(log.Count("Mission [TestDriveTwin] : Hide"), 0);  // same id: left alone

  tutorial.StartMission();
  EXPECT_EQ(log.Count(engine::LogType::Error, "Cannot start mission tutorial! Another mission is already started!"), 1);
  EXPECT_FALSE(tutorial.Started());

  // Exit from the pause screen cancels the running mission; the others show again.
  GameObject::Create("PauseScreen")->AddComponent<PauseUI>().OnExitMissionPressed();
  world.StepSeconds(0.2f);
  EXPECT_EQ(manager.ActiveMission(), nullptr);
  EXPECT_EQ(log.Count("Mission [Tutorial] : Show"), 1);
  EXPECT_EQ(log.Count("Mission [TestDriveTwin] : Show"), 0);
  EXPECT_EQ(events.back(), "end test_drive CANCEL");

  // Restart is honoured only for a mission that allows it; exit with none running does nothing.
  GlobalEvents::OnRestartPressed(&tutorial);
  GlobalEvents::OnExitMissionPressed(&tutorial);
  world.StepSeconds(2);
  EXPECT_FALSE(tutorial.Started());
  tutorial.restartAvailable = true;
  tutorial.StartMission();
  world.StepSeconds(0.2f);
  events.clear();
  GlobalEvents::OnRestartPressed(&tutorial);
  world.StepSeconds(3);
  EXPECT_EQ(events, (std::vector<std::string>{"end tutorial CANCEL", "start tutorial"}));
  EXPECT_TRUE(tutorial.Started());
  EXPECT_FALSE(tutorial.IsRestarting());
}

// The driver offers the tutorial through its entry dialog; accepting it starts the tutorial.
// The first-launch mission owns its screen from the start.
TEST_F(MissionTest, TheTutorialIsOfferedThroughItsEntryDialog) {
  auto& tutorial = MakeMission<GameTutorialMission>("tutorial", "Tutorial");
  GameObject* dialogObject = GameObject::Create("EnterDialog");
  auto& dialog = dialogObject->AddComponent<EnterMissionUI>();
  dialog.rootGroup = &Panel("EnterPanel");
  dialog.rootGroup->gameObject().SetActive(false);
  tutorial.ui->newEnterDialog = &dialog;
  auto& first = MakeMission<FirstLaunchMission>("first_launch", "FirstLaunch");
  Manager({&tutorial, &first});
  EXPECT_EQ(first.ui->attachedMission.Get(), &first);

  tutorial.ShowEnterUI();
  EXPECT_TRUE(dialog.IsShown());
  EXPECT_EQ(tutorial.ui->attachedMission.Get(), &tutorial);
  EXPECT_FALSE(tutorial.Started());
  tutorial.ui->OnStartMission();  // the dialog's accept
  world.StepSeconds(0.5f);
  EXPECT_TRUE(tutorial.Started());
  EXPECT_FALSE(dialog.IsShown());
  EXPECT_FALSE(BackButton::IsActive);
  tutorial.FinishMission(MissionResult::CANCEL);
  world.StepSeconds(0.5f);
  EXPECT_TRUE(BackButton::IsActive);
}

// The start trigger shows for a ready mission; a completed single-pass one keeps it only with
// showAlways in a development build.
TEST_F(MissionTest, TheStartTriggerRule) {
  auto& tutorial = MakeMission<GameTutorialMission>("tutorial", "Tutorial");
  const struct {
    bool completed, singlePass, showAlways, dev, hide, active;
  } cases[] = {
      {false, true, false, false, false, true},  {false, false, false, false, true, false},
      {true, false, false, false, false, true},  {true, true, false, true, false, false},
      {true, true, true, false, false, false},   {true, true, true, true, false, true},
      {true, true, true, true, true, false},
  };
  for (const auto& c : cases) {
    GameData::SetInt("tutorial_completed", c.completed ? 1 : 0);
    tutorial.singlePassMission = c.singlePass;
    tutorial.showAlways = c.showAlways;
    engine::Application::SetDevelopmentBuild(c.dev);
    EXPECT_EQ(tutorial.IsStartTriggerActive(c.hide), c.active)
        << c.completed << c.singlePass << c.showAlways << c.dev << c.hide;
  }
  engine::Application::SetDevelopmentBuild(false);
  GameData::SetInt("tutorial_completed", 0);
  tutorial.StartMission();
  world.StepSeconds(0.2f);
  EXPECT_FALSE(tutorial.IsStartTriggerActive(false));  // running
}

TEST_F(MissionTest, TheTimerTextShowsWholeMinutesAndSeconds) {
  auto& tutorial = MakeMission<GameTutorialMission>("tutorial", "Tutorial");
  tutorial.ui->timer = &GameObject::Create("Timer")->AddComponent<engine::Text>();
  for (auto [seconds, text] : {std::pair{125.7f, "2:05"}, {59.99f, "0:59"}, {0.0f, "0:00"}, {600.0f, "10:00"}}) {
    tutorial.ui->OnUpdateTimer(seconds, 300);
    EXPECT_EQ(tutorial.ui->timer->text, text) << seconds;
  }
}

}  // namespace
