#include "missions/mission.h"

#include <gtest/gtest.h>

#include "car_model/car_settings.h"
#include "car_model/register_car_model.h"
#include "core/back_button.h"
#include "core/game_state.h"
#include "core/game_timer.h"
#include "core/player_blueprints.h"
#include "core/register_core.h"
#include "driving/register_driving.h"
#include "driving/button_thumb.h"
#include "driving/i_car_state_holder.h"
#include "driving/vexa_enter_exit_car.h"
#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"
#include "engine/audio/register_audio.h"
#include "engine/physics/register_physics.h"
#include "engine/reflect/json.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/register_render.h"
#include "engine/widgets/register_widgets.h"
#include "city/citizen.h"
#include "city/map_projectable.h"
#include "city/register_city.h"
#include "missions/mission_scene_services.h"
#include "ownership/register_ownership.h"
#include "ui/camera_target_manager.h"
#include "ui/camera_target_v2.h"
#include "ui/environment_controller.h"
#include "ui/register_ui.h"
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


// ---- the mission base driven by a small mission of the tests' own ----

constexpr std::int64_t kMinute = 600'000'000;

// A mission that notes its steps, pays `reward`, lasts `endSeconds` in its end step and can
// take a car of its own for the run.
class ProbeMission : public Mission {
 public:
  int reward = 500;
  float endSeconds = 0;
  bool withCar = false;
  std::vector<std::string>* trace = nullptr;
  int reached = 0;

 protected:
  engine::Routine OnMissionStart() override {
    Note("OnMissionStart");
    if (withCar) CreatePlayerCar();
    co_await engine::Wait::NextFrame();
  }
  engine::Routine OnMissionEnd(MissionResult /*result*/) override {
    Note("OnMissionEnd");
    if (withCar) DestroyPlayerCar();
    if (endSeconds > 0)
      co_await engine::Wait::Seconds(endSeconds);
    else
      co_await engine::Wait::NextFrame();
  }
  void OnMissionReset() override {}
  void OnMissionDisable() override {}
  int GetReward() override { return reward; }
  int GetFinalReward() override { return reward; }
  void OnPlayeReachMissionPlace() override { ++reached; }
  engine::Routine OnMissionContentCreated(engine::GameObject& contentRoot) override {
    Note(("content " + contentRoot.Name()).c_str());
    co_await Mission::OnMissionContentCreated(contentRoot);
  }
  engine::Routine OnMissionContentDestroyed() override {
    Note("content gone");
    co_await Mission::OnMissionContentDestroyed();
  }

 private:
  void Note(const char* step) {
    if (trace) trace->push_back(step);
  }
};

class MissionBaseTest : public MissionTest {
 protected:
  void SetUp() override {
    MissionTest::SetUp();
    GameTimer::SetClock([this] { return now; });
  }
  void TearDown() override {
    GameTimer::SetClock({});
    MissionTest::TearDown();
  }
  // Steps frame by frame for that long, counting the times the cover came up.
  // A cover already up when called counts as shown when it was down before the call (the
  // cover comes up inside the call that asks for it).
  int CoverShows(Mission& m, float seconds, bool downBefore = true) {
    int shows = downBefore && m.ui->PreloaderShown() ? 1 : 0;
    for (float t = 0; t < seconds; t += 1.0f / 60) {
      const bool before = m.ui->PreloaderShown();
      world.Step();
      if (!before && m.ui->PreloaderShown()) ++shows;
    }
    return shows;
  }
  void AddCover(Mission& m) {
    m.startWithPreloader = m.endWithPreloader = true;
    m.ui->preloaderUI = &Panel("Cover");
    m.ui->preloaderUI->gameObject().SetActive(false);
  }
  std::int64_t now = 638'000'000'000'000'000;
};

// The reward: double on the first success, single after; nothing for 0 (and no blueprint
// roll); a failure pays only with rewardAnyway and never completes.
TEST_F(MissionBaseTest, TheFirstSuccessPaysDoubleAndStoresCompletionAndFinishTime) {
  auto& m = MakeMission<ProbeMission>("probe", "Probe");
  Manager({&m});
  const struct {
    int reward, chance;
    bool rewardAnyway;
    MissionResult result;
    std::int32_t paid;
    bool completed;
    int completes;
  } runs[] = {
      {500, 0, false, MissionResult::FAILURE, 0, false, 0},
      {500, 0, true, MissionResult::FAILURE, 1000, false, 0},
      {500, 0, false, MissionResult::SUCCESS, 1000, true, 1},
      {500, 0, false, MissionResult::SUCCESS, 500, true, 1},
      {0, 25, false, MissionResult::SUCCESS, 0, true, 1},
  };
  for (const auto& run : runs) {
    m.reward = run.reward;
    m.percentChance = run.chance;
    m.rewardAnyway = run.rewardAnyway;
    now += kMinute;
    const std::int32_t coins = PlayerCoins::Coins();
    const std::int32_t chance = PlayerBlueprints::BlueprintChance();
    Play(m, run.result);
    EXPECT_EQ(PlayerCoins::Coins() - coins, run.paid) << run.reward << MissionResultName(run.result);
    EXPECT_EQ(GameData::GetInt("probe_completed"), run.completed ? 1 : 0);
    EXPECT_EQ(GameData::GetLong("probe_finished"), now);
    EXPECT_EQ(std::count(events.begin(), events.end(), "complete probe"), run.completes);
    if (run.reward == 0) {
      EXPECT_EQ(PlayerBlueprints::BlueprintChance(), chance);
      EXPECT_FALSE(m.BlueprintReward());
    }
  }
}

// The lock is counted in UTC ticks from the stored finish time, so it holds across a reload,
// never runs longer than its minutes (a finish time in the future), and ends with a reset.
TEST_F(MissionBaseTest, TheLockHoldsAcrossAReloadNeverOutlastsItsMinutesAndEndsWithAReset) {
  auto& m = MakeMission<ProbeMission>("probe", "Probe");
  Manager({&m});
  Play(m, MissionResult::SUCCESS);
  EXPECT_EQ(m.TimeToUnlock(), 30 * kMinute);

  now += 10 * kMinute;
  GameData::Unload();
  GameData::Load();  // the record as the finish saved it
  auto& again = MakeMission<ProbeMission>("probe", "Again");
  EXPECT_EQ(again.Result(), MissionResult::SUCCESS);
  EXPECT_EQ(again.TimeToUnlock(), 20 * kMinute);
  EXPECT_FALSE(again.Available());
  EXPECT_TRUE(again.Finished());  // locked
  EXPECT_TRUE(again.IsStartTriggerActive(false));  // the zone stays; its dialog shows the lock

  const struct {
    float minutes;
    std::int64_t finishedAgo;
    std::int64_t left;
  } locks[] = {
      {30, 10 * kMinute, 20 * kMinute},
      {30, -365LL * 24 * 60 * kMinute, 30 * kMinute},  // finished "next year"
      {30, 40 * kMinute, 0},
      {-5, 0, 0},
      {std::numeric_limits<float>::quiet_NaN(), 0, 0},
      {std::numeric_limits<float>::infinity(), 0, 0},
  };
  for (const auto& lock : locks) {
    again.lockAfterComplete = lock.minutes;
    GameData::SetLong("probe_finished", now - lock.finishedAgo);
    EXPECT_EQ(again.TimeToUnlock(), lock.left) << lock.minutes << " " << lock.finishedAgo;
  }

  again.lockAfterComplete = 30;
  GameData::SetLong("probe_finished", now - 10 * kMinute);
  again.ShowMission();  // locked again: the lock routine counts the 20 minutes down
  world.StepSeconds(20 * 60 - 1);
  EXPECT_TRUE(again.Finished());
  now += 20 * kMinute;
  world.StepSeconds(2);
  EXPECT_FALSE(again.Finished());
  EXPECT_FALSE(again.Started());
}

// One run: the start sequence, then the finish sequence, each step after the one before, the
// cover up once for each; the day time is fixed while it runs.
TEST_F(MissionBaseTest, OneRunFollowsTheStartAndTheFinishSequences) {
  auto& m = MakeMission<ProbeMission>("probe", "Probe");
  AddCover(m);
  Manager({&m});
  std::vector<std::string> trace;
  m.trace = &trace;
  GameObject* sun = GameObject::Create("Sun");
  GameObject* env = GameObject::Create("Environment");
  env->SetActive(false);
  auto& environment = env->AddComponent<EnvironmentController>();
  environment.sun = &sun->AddComponent<engine::Light>();
  env->SetActive(true);
  world.Step();
  m.applyDayTime = true;
  m.dayTime = Mission::DayTime::NIGHT;

  auto note = [&](std::string what) {
    trace.push_back(what + (m.ui->PreloaderShown() ? " covered" : ""));
  };
  GlobalEvents::onMissionStart.Subscribe([&](BaseMission*) { note("mission start"); });
  GlobalEvents::onMissionEnd.Subscribe([&](BaseMission*, MissionResult) { note("mission end"); });
  m.onStarted.Subscribe([&](Mission*) {
    note("started");
    EXPECT_TRUE(m.Started());
    EXPECT_NEAR(environment.SunAngle(), 270, 1e-3f);
    EXPECT_FALSE(environment.Enabled());
  });
  m.onFinished.Subscribe([&](Mission*) {
    note("finished");
    EXPECT_EQ(GameData::GetInt("probe_completed"), 1);  // stored before
    EXPECT_TRUE(environment.Enabled());
    EXPECT_NEAR(environment.SunAngle(), 270, 1e-3f);  // the cycle goes on from the night
  });
  Mission::onComplete.Subscribe([&](Mission*) { note("complete"); });

  m.StartMission();
  EXPECT_EQ(CoverShows(m, 2), 1);
  EXPECT_FALSE(m.ui->PreloaderShown());
  m.FinishMission(MissionResult::SUCCESS);
  EXPECT_EQ(CoverShows(m, 2), 1);
  EXPECT_FALSE(m.ui->PreloaderShown());
  EXPECT_EQ(trace, (std::vector<std::string>{"mission start", "OnMissionStart", "started covered", "complete covered",
                                             "finished covered", "OnMissionEnd", "mission end covered"}));
  EXPECT_EQ(engine::KeyValueStore::Instance().GetString(GameData::FILE_NAME), GameData::ToJson());
}

// A restart cancels the run (unpaid) and starts it again under one cover; a cancelled run whose
// end step outlasts the restart's wait is let go: the cover goes and the restart is dropped.
TEST_F(MissionBaseTest, ARestartCancelsUnpaidUnderOneCoverAndNeverHangs) {
  const struct {
    float endSeconds;
    bool restarted;
  } cases[] = {{0, true}, {3, true}, {12, false}};
  for (const auto& c : cases) {
    auto& m = MakeMission<ProbeMission>("probe", "Probe");
    m.restartAvailable = true;
    m.endSeconds = c.endSeconds;
    AddCover(m);
    auto& manager = Manager({&m});
    m.StartMission();
    world.StepSeconds(2);
    ASSERT_TRUE(m.Started());
    events.clear();
    const std::int32_t coins = PlayerCoins::Coins();
    engine::LogCapture log;
    GlobalEvents::OnRestartPressed(&m);
    EXPECT_EQ(CoverShows(m, 16), 1) << c.endSeconds;
    EXPECT_FALSE(m.ui->PreloaderShown()) << c.endSeconds;
    EXPECT_FALSE(m.IsRestarting()) << c.endSeconds;
    EXPECT_EQ(m.Started(), c.restarted) << c.endSeconds;
    EXPECT_EQ(PlayerCoins::Coins(), coins);
    EXPECT_EQ(events.front(), "end probe CANCEL");
    EXPECT_EQ(events.back(), c.restarted ? "start probe" : "end probe CANCEL") << c.endSeconds;
    EXPECT_EQ(log.Count("the restart is dropped"), c.restarted ? 0 : 1);
    if (m.Started()) m.FinishMission(MissionResult::CANCEL);
    world.StepSeconds(14);
    manager.gameObject().SetActive(false);
    engine::Destroy(manager.gameObject());
    engine::Destroy(m.gameObject());
    world.Step();
  }
}

// A restart pressed while the run's own finish is still on its end step (the timer ran out, the
// pause screen still offers restart) lets that finish run to its mission end, so the manager lets
// the mission go and it starts again, rather than holding it as active for ever.
TEST_F(MissionBaseTest, ARestartDuringTheFinishLetsTheFinishEndFirst) {
  auto& m = MakeMission<ProbeMission>("probe", "Probe");
  m.restartAvailable = true;
  m.endSeconds = 2;
  AddCover(m);
  auto& manager = Manager({&m});
  m.StartMission();
  world.StepSeconds(2);
  ASSERT_TRUE(m.Started());
  events.clear();
  m.FinishMission(MissionResult::FAILURE);
  world.StepSeconds(1);
  ASSERT_TRUE(m.Finished());
  ASSERT_EQ(manager.ActiveMission(), &m) << "the end step still runs";
  engine::LogCapture log;
  GlobalEvents::OnRestartPressed(&m);
  bool bareBeforeStart = false;
  for (int frame = 0; frame < 8 * 60; ++frame) {
    world.Step();
    if (!m.Started() && !m.ui->PreloaderShown()) bareBeforeStart = true;
  }
  EXPECT_FALSE(bareBeforeStart) << "the finish's cover stays up until the restart's start takes it away";
  EXPECT_EQ(events, (std::vector<std::string>{"end probe FAILURE", "start probe"}));
  EXPECT_TRUE(m.Started());
  EXPECT_EQ(manager.ActiveMission(), &m);
  EXPECT_FALSE(m.IsRestarting());
  EXPECT_FALSE(m.ui->PreloaderShown());
  EXPECT_EQ(log.Count("the restart is dropped"), 0);
}

// A restart pressed while the start still runs under its cover (the manager already holds the
// mission) cancels that start like a run and starts the mission again, rather than leaving the
// manager holding a mission that never started.
TEST_F(MissionBaseTest, ARestartDuringTheStartCancelsItAndStartsAgain) {
  auto& m = MakeMission<ProbeMission>("probe", "Probe");
  m.restartAvailable = true;
  AddCover(m);
  auto& manager = Manager({&m});
  events.clear();
  m.StartMission();
  world.StepSeconds(0.2f);
  ASSERT_FALSE(m.Started());
  ASSERT_EQ(manager.ActiveMission(), &m);
  engine::LogCapture log;
  GlobalEvents::OnRestartPressed(&m);
  world.StepSeconds(8);
  EXPECT_EQ(events, (std::vector<std::string>{"start probe", "end probe CANCEL", "start probe"}));
  EXPECT_TRUE(m.Started());
  EXPECT_EQ(manager.ActiveMission(), &m);
  EXPECT_FALSE(m.IsRestarting());
  EXPECT_FALSE(m.ui->PreloaderShown());
  EXPECT_EQ(log.Count("the restart is dropped"), 0);
}

// A second finish while the finish sequence runs (two colliders in the zone, the timer in the
// zone) is ignored: one end, one reward, and the cover still goes away.
TEST_F(MissionBaseTest, ASecondFinishWhileTheFinishRunsIsIgnored) {
  for (float later : {0.0f, 0.2f}) {  // in the same frame; on the cover after the end
    GameData::SetInt("probe_completed", 0);
    auto& m = MakeMission<ProbeMission>("probe", "Probe");
    m.lockAfterComplete = 0;
    m.percentChance = 0;
    AddCover(m);
    auto& manager = Manager({&m});
    m.StartMission();
    world.StepSeconds(2);
    events.clear();
    const std::int32_t coins = PlayerCoins::Coins();
    engine::LogCapture log;
    m.FinishMission(MissionResult::SUCCESS);
    world.StepSeconds(later);
    m.FinishMission(MissionResult::FAILURE);
    world.StepSeconds(2);
    EXPECT_EQ(events, (std::vector<std::string>{"complete probe", "end probe SUCCESS"})) << later;
    EXPECT_EQ(PlayerCoins::Coins() - coins, 1000) << later;
    EXPECT_EQ(log.Count("Finish FAILURE ignored"), 1) << later;
    EXPECT_FALSE(m.ui->PreloaderShown()) << later;
    manager.gameObject().SetActive(false);
    engine::Destroy(manager.gameObject());
    engine::Destroy(m.gameObject());
    world.Step();
  }
}

// The objective and map targets: one map marker per target, moved when added again; ApplyTarget
// replaces, AddTarget keeps and the newest is camTarget; RemoveTarget needs the objective marker.
TEST_F(MissionBaseTest, TargetsKeepOneMapMarkerEachAndGoBackToThePool) {
  RegisterCityTypes(engine::TypeRegistry::Global());
  RegisterUiTypes(engine::TypeRegistry::Global());
  auto prefab = engine::Prefab::FromJson(
      engine::ParseJson(R"({"name": "MapTarget", "components": [{"type": "MapProjectable"}]})"), "map_target");
  auto& m = MakeMission<ProbeMission>("probe", "Probe");
  m.targetPrefab = prefab.get();
  engine::Sprite icon, fallback;
  GameObject* a = GameObject::Create("A");
  GameObject* b = GameObject::Create("B");
  a->transform().SetPosition({10, 0, 0});
  b->transform().SetPosition({0, 0, 10});

  // Without a marker manager only map markers show, and RemoveTarget leaves them.
  m.AddTarget(&a->transform(), "go_a", false, false, &icon, false, true);
  EXPECT_EQ(m.camTarget(), nullptr);
  ASSERT_EQ(m.mapTargets.size(), 1u);
  m.RemoveTarget(&a->transform());
  EXPECT_EQ(m.mapTargets.size(), 1u);
  m.ClearTargets();

  auto& manager = GameObject::Create("Targets")->AddComponent<CameraTargetManager>();
  manager.defaultTarget = &fallback;
  m.AddTarget(&a->transform(), "go_a", false, false, &icon, false, true);
  a->transform().SetPosition({20, 0, 0});
  m.AddTarget(&a->transform(), "go_a", false, false, nullptr, true, true);
  ASSERT_EQ(m.mapTargets.size(), 1u);
  MapProjectable* marker = m.mapTargets[0].marker.Get();
  EXPECT_EQ(marker->transform().Position(), engine::Vector3(20, 0, 0));
  EXPECT_EQ(marker->icon, &fallback);
  EXPECT_TRUE(marker->holdInMap);
  EXPECT_EQ(manager.ActiveTargets().size(), 1u);
  EXPECT_EQ(m.camTarget()->target.Get(), &a->transform());

  m.AddTarget(&b->transform(), "go_b", false, false, &icon, false, false);  // no map marker
  EXPECT_EQ(m.camTarget()->target.Get(), &b->transform());
  EXPECT_EQ(m.camTargets.size(), 2u);
  EXPECT_EQ(m.mapTargets.size(), 1u);
  m.RemoveTarget(&a->transform());
  EXPECT_TRUE(m.mapTargets.empty());
  EXPECT_FALSE(marker->gameObject().ActiveSelf());  // back in the pool
  EXPECT_EQ(CameraTargetManager::FindTarget(a->transform()), nullptr);

  m.ApplyTarget(&a->transform(), "go_a", false, true, &icon, false, true);
  EXPECT_EQ(m.camTargets.size(), 1u);
  EXPECT_EQ(m.mapTargets[0].marker.Get(), marker);  // the pooled copy again
  EXPECT_TRUE(m.camTarget()->DisplayPreview);
  m.set_camTarget(nullptr);
  EXPECT_TRUE(m.camTargets.empty());
  EXPECT_TRUE(manager.ActiveTargets().empty());
  m.ClearTargets();
  EXPECT_TRUE(m.mapTargets.empty());
  engine::Ref<MapProjectable> pooled(marker);
  world.StepSeconds(11);
  EXPECT_FALSE(pooled);  // freed 10 s after its return
}

// The distance check: strictly under the threshold, first looked at a frame after it is set,
// then every 0.2 s, only while the mission runs; BOTH measures from the car while the player
// sits in one and from the camera on foot.
TEST_F(MissionBaseTest, TheDestinationIsReachedStrictlyInsideItsThresholdWhileTheMissionRuns) {
  GameObject* carObject = GameObject::Create("Car");
  bool inCar = true;
  MissionSceneServices::Hooks hooks;
  hooks.currentCar = [carObject] { return CarManagerCar(*carObject); };
  hooks.isPlayerInCar = [&inCar] { return inCar; };
  MissionSceneServices::Install(std::move(hooks));
  GameObject* camera = GameObject::Create("Camera");
  camera->AddComponent<engine::Camera>();
  GameObject* place = GameObject::Create("Place");
  auto& m = MakeMission<ProbeMission>("probe", "Probe");
  m.moveMissionPlaceFirst = false;
  Manager({&m});
  m.StartMission();
  world.StepSeconds(0.5f);
  ASSERT_TRUE(m.Started());

  const struct {
    Mission::DestinationType type;
    bool playerInCar;
    float carDistance, cameraDistance;
    bool reached;
  } cases[] = {
      {Mission::DestinationType::CAR, true, 14.99f, 100, true},
      {Mission::DestinationType::CAR, true, 15.0f, 0, false},
      {Mission::DestinationType::PLAYER, true, 0, 14.99f, true},
      {Mission::DestinationType::PLAYER, false, 0, 15.0f, false},
      {Mission::DestinationType::BOTH, true, 14.99f, 100, true},
      {Mission::DestinationType::BOTH, true, 100, 0, false},
      {Mission::DestinationType::BOTH, false, 0, 100, false},
      {Mission::DestinationType::BOTH, false, 100, 14.99f, true},
  };
  for (const auto& c : cases) {
    inCar = c.playerInCar;
    carObject->transform().SetPosition({c.carDistance, 0, 0});
    camera->transform().SetPosition({0, 0, c.cameraDistance});
    int calls = 0;
    m.MarkDestinationTarget(place->transform(), 15, c.type, [&] { ++calls; });
    world.Step();
    EXPECT_EQ(calls, c.reached ? 1 : 0) << static_cast<int>(c.type) << c.playerInCar << c.carDistance;
    world.StepSeconds(1);
    EXPECT_EQ(calls, c.reached ? 1 : 0);  // once
    m.StopAllRoutines();
  }

  // Looked at every 0.2 s: the car coming in is noticed within one period.
  carObject->transform().SetPosition({100, 0, 0});
  inCar = true;
  int calls = 0;
  m.MarkDestinationTarget(place->transform(), [&] { ++calls; });
  world.StepSeconds(1);
  carObject->transform().SetPosition({5, 0, 0});
  world.StepSeconds(0.1f);
  const int early = calls;
  world.StepSeconds(0.15f);
  EXPECT_LE(early, 1);
  EXPECT_EQ(calls, 1);

  // Never reported once the mission is finished.
  carObject->transform().SetPosition({100, 0, 0});
  calls = 0;
  m.MarkDestinationTarget(place->transform(), [&] { ++calls; });
  world.Step();
  m.FinishMission(MissionResult::CANCEL);
  carObject->transform().SetPosition({0, 0, 0});
  world.StepSeconds(1);
  EXPECT_EQ(calls, 0);

  // The mission place: targeted at start and reported when reached.
  m.missionPlace = &place->transform();
  m.moveMissionPlaceFirst = true;
  m.StartMission();
  world.StepSeconds(1);
  EXPECT_EQ(m.reached, 1);
  MissionSceneServices::Uninstall();
}

// ---- the mission car, on real cars of the catalogue ----

class MissionCarTest : public MissionBaseTest {
 protected:
  void SetUp() override {
    MissionBaseTest::SetUp();
    auto& r = engine::TypeRegistry::Global();
    engine::RegisterPhysicsTypes(r);
    engine::RegisterAudioTypes(r);
    engine::RegisterRenderTypes(r);
    engine::RegisterWidgetTypes(r);
    RegisterCoreTypes(r);
    RegisterCarModelTypes(r);
    RegisterDrivingTypes(r);
    RegisterOwnershipTypes(r);
    GameState::SetCurrentCar("car_hatch");
    ownCar = CarSettings::FindCarById("car_priora")->InstantiateGameModel({40, 0, 0}, {}, nullptr);
    MissionSceneServices::Hooks hooks;
    hooks.currentCar = [this] { return ownCar ? CarManagerCar(*ownCar) : CarManagerCar{}; };
    MissionSceneServices::Install(std::move(hooks));
    GlobalEvents::onPlayerInCarStateChanged.Subscribe([this](bool in, Vexa_EnterExitCar* car) {
      inCar.push_back({in, car ? &car->gameObject() : nullptr});
    });
  }
  void TearDown() override {
    MissionSceneServices::Uninstall();
    MissionBaseTest::TearDown();
  }
  static std::string CarId(const CarManagerCar& car) { return car.stateHolder ? car.stateHolder->CarId() : ""; }

  engine::Ref<GameObject> ownCar;
  std::vector<std::pair<bool, GameObject*>> inCar;
};

// Which car the mission gives: its own id, or the stored current car for an id the catalogue
// lacks; with no car to be had the player keeps the own car.
TEST_F(MissionCarTest, TheMissionCarFallsBackToTheStoredCurrentCarAndElseTheOwnCarStays) {
  const struct {
    const char* missionCar;
    const char* stored;
    const char* expected;  // empty: the own car stays
  } cases[] = {{"car_sedan", "car_hatch", "car_sedan"}, {"no_such_car", "car_hatch", "car_hatch"},
               {"", "car_coupe", "car_coupe"}, {"no_such_car", "no_such_either", ""}};
  for (const auto& c : cases) {
    GameState::SetCurrentCar(c.stored);
    auto& m = MakeMission<ProbeMission>("probe", "Probe");
    m.withCar = true;
    m.customMissionCar = true;
    m.missionCar = c.missionCar;
    inCar.clear();
    engine::LogCapture log;
    m.StartMission();
    world.StepSeconds(0.2f);
    ASSERT_TRUE(m.Started());
    if (*c.expected) {
      EXPECT_EQ(CarId(m.MissionPlayerCar), c.expected) << c.missionCar;
      EXPECT_FALSE(ownCar->ActiveSelf());
      ASSERT_EQ(inCar.size(), 1u);
      EXPECT_EQ(inCar[0].second, m.MissionPlayerCar.gameObject.Get());
    } else {
      EXPECT_EQ(m.MissionPlayerCar.gameObject.Get(), ownCar.Get());
      EXPECT_TRUE(ownCar->ActiveSelf());
      EXPECT_TRUE(inCar.empty());
      EXPECT_EQ(log.Count(engine::LogType::Warning, "the player keeps the own car"), 1);
    }
    m.FinishMission(MissionResult::CANCEL);
    world.StepSeconds(0.2f);
    ASSERT_TRUE(ownCar) << c.missionCar;
    EXPECT_TRUE(ownCar->ActiveSelf());
    EXPECT_FALSE(m.MissionPlayerCar);
    engine::Destroy(m.gameObject());
    world.Step();
  }
}

// With instantiateCarForMission off the own car is moved to the spawn and driven; giving it
// back keeps it, and a second give-back does nothing. DestroyPlayerCar(false) leaves the own car
// where it stood.
TEST_F(MissionCarTest, TheOwnCarAsMissionCarIsNeverDestroyedAndTheGiveBackRunsOnce) {
  GameObject* spawn = GameObject::Create("Spawn");
  spawn->transform().SetPosition({-20, 0, 5});
  auto& m = MakeMission<ProbeMission>("probe", "Probe");
  m.instantiateCarForMission = false;
  m.playerCarSpawn = &spawn->transform();
  m.CreatePlayerCar();
  EXPECT_EQ(m.MissionPlayerCar.gameObject.Get(), ownCar.Get());
  EXPECT_NEAR(ownCar->transform().Position().x, -20, 0.01f);
  EXPECT_TRUE(inCar.empty());  // no switch: the player drives on
  m.DestroyPlayerCar();
  world.Step();
  ASSERT_TRUE(ownCar);
  EXPECT_TRUE(ownCar->ActiveSelf());
  const std::size_t switches = inCar.size();
  m.DestroyPlayerCar();
  EXPECT_EQ(inCar.size(), switches);

  m.instantiateCarForMission = true;
  m.CreatePlayerCar();
  ASSERT_TRUE(m.MissionPlayerCar);
  m.MissionPlayerCar.transform->SetPosition({0, 0, 60});
  m.DestroyPlayerCar(false);
  world.Step();
  EXPECT_NEAR(ownCar->transform().Position().x, -20, 0.01f);
  EXPECT_TRUE(ownCar->ActiveSelf());
}

// NIGHT fixes the sun at -90 degrees and stops the cycle; the reset lets it go on from there,
// or from the remembered sun when asked.
TEST_F(MissionBaseTest, TheDayTimeIsFixedWhileItRunsAndReleasedAfter) {
  GameObject* sun = GameObject::Create("Sun");
  GameObject* env = GameObject::Create("Environment");
  env->SetActive(false);
  auto& environment = env->AddComponent<EnvironmentController>();
  environment.sun = &sun->AddComponent<engine::Light>();
  env->SetActive(true);
  world.Step();
  auto& m = MakeMission<ProbeMission>("probe", "Probe");
  // The sun's heading for an elevation angle (Euler angles read back may differ in form).
  auto heading = [&] { return sun->transform().Forward(); };
  auto headingOf = [](float angle) { return engine::Quaternion::Euler({angle, 0, 0}) * engine::Vector3::forward; };
  const engine::Vector3 noon = heading();
  for (auto [time, angle] : {std::pair{Mission::DayTime::NIGHT, -90.0f}, {Mission::DayTime::MORNING, 170.0f},
                             {Mission::DayTime::DAY, 90.0f}, {Mission::DayTime::EVENING, 6.0f}}) {
    m.ApplyDayTime(time);
    EXPECT_LT(engine::Vector3::Distance(heading(), headingOf(angle)), 1e-4f) << angle;
    EXPECT_FALSE(environment.Enabled());
    world.StepSeconds(1);
    EXPECT_LT(engine::Vector3::Distance(heading(), headingOf(angle)), 1e-4f) << angle;  // the cycle stands still
    m.ResetDayTime(true);
    EXPECT_LT(engine::Vector3::Distance(heading(), noon), 1e-4f) << angle;
    EXPECT_TRUE(environment.Enabled());
  }
  m.ApplyDayTime(Mission::DayTime::NIGHT);
  m.ResetDayTime(false);
  EXPECT_NEAR(environment.SunAngle(), 270, 1e-3f);
  EXPECT_TRUE(environment.Enabled());
}

// A thumb on a pedestrian: placed on the body (its chest bone when it has one), a click hands
// the pedestrian to the mission's action, and it is a target until DestroyTarget takes it away.
TEST_F(MissionCarTest, ACharacterThumbIsATargetThatCallsBackWithThePedestrian) {
  RegisterCityTypes(engine::TypeRegistry::Global());
  auto thumbPrefab = engine::Prefab::FromJson(
      engine::ParseJson(R"({"name": "Thumb", "components": [{"type": "ButtonThumb"}]})"), "thumb");
  ASSERT_NE(thumbPrefab, nullptr);
  auto& manager = GameObject::Create("Targets")->AddComponent<CameraTargetManager>();
  auto& m = MakeMission<ProbeMission>("probe", "Probe");
  m.thumbPrefab = thumbPrefab.get();
  GameObject* body = GameObject::Create("Walker");
  body->transform().SetPosition({3, 0, 4});
  auto& walker = body->AddComponent<Citizen>();
  engine::Sprite face;
  Citizen* clicked = nullptr;
  m.AddTargetToCharacter(walker, [&](Citizen& c) { clicked = &c; }, &face, "talk_to_him");
  ASSERT_EQ(body->transform().ChildCount(), 1);
  engine::Transform& thumb = *body->transform().GetChild(0);
  EXPECT_EQ(thumb.Position(), engine::Vector3(3, 0, 4));
  auto* button = thumb.GetComponent<ButtonThumb>();
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->buttonSprite, &face);
  EXPECT_EQ(m.camTarget()->target.Get(), &thumb);
  button->onClick.Invoke();
  EXPECT_EQ(clicked, &walker);

  engine::Ref<engine::Transform> thumbRef(&thumb);
  m.DestroyTarget(walker);
  world.Step();
  EXPECT_FALSE(thumbRef);
  EXPECT_TRUE(manager.ActiveTargets().empty());
  m.DestroyTarget(walker);  // nothing left to take away
}

// The content named by contentPrefab is made under the mission for the run and destroyed at
// its end; a name without a resource loads nothing and the run goes on.
TEST_F(MissionBaseTest, TheContentIsMadeForTheRunAndDestroyedAfterIt) {
  engine::Resources::Add(std::type_index(typeid(engine::Prefab)), "MissionContent/probe_course",
                         engine::Prefab::FromJson(engine::ParseJson(R"({"name": "Course"})"), "probe_course"));
  for (const char* name : {"probe_course", "no_such_course", ""}) {
    auto& m = MakeMission<ProbeMission>("probe", "Probe");
    m.contentPrefab = name;
    std::vector<std::string> trace;
    m.trace = &trace;
    engine::LogCapture log;
    m.StartMission();
    world.StepSeconds(0.5f);
    ASSERT_TRUE(m.Started()) << name;
    const bool made = std::string(name) == "probe_course";
    EXPECT_EQ(static_cast<bool>(m.missionContent), made) << name;
    engine::Ref<GameObject> content = m.missionContent;
    if (made) {
      EXPECT_EQ(content->transform().Parent(), &m.transform());
      EXPECT_EQ(content->transform().Position(), engine::Vector3::zero);
    }
    EXPECT_EQ(log.Count("no_such_course"), std::string(name) == "no_such_course" ? 2 : 0);
    m.FinishMission(MissionResult::CANCEL);
    world.StepSeconds(0.5f);
    EXPECT_FALSE(content) << name;
    EXPECT_FALSE(m.missionContent) << name;
    const std::vector<std::string> expected =
        made ? std::vector<std::string>{"content Course(Clone)", "OnMissionStart", "OnMissionEnd", "content gone"}
             : std::vector<std::string>{"OnMissionStart", "OnMissionEnd"};
    EXPECT_EQ(trace, expected) << name;
    engine::Destroy(m.gameObject());
    world.Step();
  }
}

}  // namespace
