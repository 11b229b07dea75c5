/*
 * Plays whole deaths through the real drowning controller, mission manager and pause buttons, with
 * time moved by stepping the world. The fixture builds two missions, of which only the tutorial
 * offers a restart, and records respawns and mission starts and ends. Tests then chain Start,
 * Drown and Press, and compare the recorded events, the restart button and the mission reference
 * kept by DeathManager.
 */
#include "core/scenes/death_manager.h"

#include <gtest/gtest.h>

#include "core/game_data.h"
#include "core/global_events.h"
#include "core/gui_group.h"
#include "core/register_core_services.h"
#include "core/scenes/drowning_controller.h"
#include "engine/physics/sphere_collider.h"
#include "engine/runtime/world.h"
#include "engine/testing/reset_fixture.h"
#include "missions/game_tutorial_mission.h"
#include "missions/mission_manager.h"
#include "missions/mission_ui.h"
#include "missions/register_missions.h"
#include "missions/test_drive_mission.h"
#include "ui/pause_ui.h"

namespace {

using engine::GameObject;

constexpr int kPlayerLayer = 9;

// Fading is switched off so that the checks of what is shown need not allow for a panel's own
// fade.
GUIGroup& Panel(const char* name, bool shown = false) {
  auto& panel = GameObject::Create(name)->AddComponent<GUIGroup>();
  panel.fade = false;
  panel.gameObject().SetActive(shown);
  return panel;
}

// Builds a mission and its screen, each on an object kept inactive until its fields are set, so
// that enabling sees the finished setup. The link m.ui is what DeathManager follows on a drowning,
// and failUI is the panel it hides on a restart.
template <class M>
M& MakeMission(const std::string& id) {
  GameObject* go = GameObject::Create(id);
  go->SetActive(false);
  M& m = go->AddComponent<M>();
  m.missionID = id;
  m.startWithPreloader = false;
  m.endWithPreloader = false;
  m.lockAfterComplete = 0;
  GameObject* screen = GameObject::Create(id + "UI");
  screen->SetActive(false);
  MissionUI& ui = screen->AddComponent<MissionUI>();
  ui.failUI = &Panel("Fail");
  screen->SetActive(true);
  m.ui = &ui;
  go->SetActive(true);
  return m;
}

class DeathManagerTest : public engine::testing::ResetFixture {
 protected:
  void SetUp() override {
    ResetFixture::SetUp();
    RegisterCoreServices(engine::TypeRegistry::Global());
    RegisterMissionTypes(engine::TypeRegistry::Global());
    GameData::Load();
    testDrive = &MakeMission<TestDriveMission>("test_drive");
    tutorial = &MakeMission<GameTutorialMission>("tutorial");
    // Makes the two missions differ: the restart button is expected after a death in the tutorial
    // but not in the test drive.
    tutorial->restartAvailable = true;
    GameObject* managerObject = GameObject::Create("MissionManager");
    managerObject->SetActive(false);
    auto& manager = managerObject->AddComponent<MissionManager>();
    manager.missions = {testDrive, tutorial};
    managerObject->SetActive(true);

    GameObject* water = GameObject::Create("Drowning");
    water->SetActive(false);
    drowning = &water->AddComponent<DrowningController>();
    // The field is a mask, not a layer number: layer 9 becomes 1 << 9 = 512.
    drowning->playerLayer = 1 << kPlayerLayer;
    deathScreen = &Panel("DeathScreen");
    drowning->drownedUI = deathScreen;
    water->SetActive(true);
    player = &GameObject::Create("Player")->AddComponent<engine::SphereCollider>();
    player->gameObject().SetLayer(kPlayerLayer);

    GameObject* deathObject = GameObject::Create("DeathManager");
    deathObject->SetActive(false);
    death = &deathObject->AddComponent<DeathManager>();
    preloader = &Panel("Preloader");
    // Press depends on this length: its first check comes after 0.1 s, while the 0.3 s wait still
    // runs.
    preloader->fadeDuration = 0.3f;
    death->preloader = preloader;
    death->drowningController = water;
    restartButton = GameObject::Create("RestartButton");
    death->restartBtn = restartButton;
    deathObject->SetActive(true);
    pause = &GameObject::Create("PauseUI")->AddComponent<PauseUI>();

    // Subscribed once for the fixture, so a test that counts from a certain point must clear
    // respawns and events itself.
    GlobalEvents::onRespawnPressed.Subscribe([this] { ++respawns; });
    GlobalEvents::onMissionStart.Subscribe([this](BaseMission* m) { events.push_back("start " + m->missionID); });
    GlobalEvents::onMissionEnd.Subscribe([this](BaseMission* m, MissionResult r) {
      events.push_back("end " + m->missionID + " " + MissionResultName(r));
    });
  }
  void ResetGame() override { GameData::Unload(); }

  void Start(Mission* m) {
    // A null mission stands for a case in which none runs.
    if (!m) return;
    m->StartMission();
    world.StepSeconds(0.8f);
    ASSERT_TRUE(m->Started());
  }
  // Under water on foot until the death screen shows.
  void Drown() {
    // The report is made directly, without water volumes or physics. The step of 5.1 s is just
    // over the default drowningTime of 5.
    drowning->OnPlayerUnderWater(true, *player);
    world.StepSeconds(5.1f);
    ASSERT_TRUE(deathScreen->IsShown());
  }
  // A death-screen button, then the preloader's fade, the reset and its hide.
  void Press(void (PauseUI::*button)()) {
    (pause->*button)();
    world.StepSeconds(0.1f);
    EXPECT_TRUE(preloader->IsShown());
    // Long enough for the longer of the two sequences: a restart waits 0.3 s for the fade and 2 s
    // more before it hides the preloader, 2.3 s in all.
    world.StepSeconds(3);
    EXPECT_FALSE(preloader->IsShown());
    EXPECT_FALSE(deathScreen->IsShown());
    EXPECT_FALSE(drowning->IsPlayerDrowned);
    EXPECT_FALSE(drowning->IsPlayerUnderWater);
  }

  // As a member the world exists before SetUp runs, which creates its objects in it.
  engine::World world;
  TestDriveMission* testDrive = nullptr;
  GameTutorialMission* tutorial = nullptr;
  DrowningController* drowning = nullptr;
  engine::SphereCollider* player = nullptr;
  DeathManager* death = nullptr;
  GUIGroup* preloader = nullptr;
  GUIGroup* deathScreen = nullptr;
  GameObject* restartButton = nullptr;
  PauseUI* pause = nullptr;
  int respawns = 0;
  std::vector<std::string> events;
};

// A drowning cancels the running mission; continue puts the player back, except in a test drive.
TEST_F(DeathManagerTest, ContinueRespawnsUnlessTheDeathCancelledATestDrive) {
  // The last row expects the same as the first but follows a test-drive death. It would count 0
  // respawns if the drowning without a mission left the old screen stored.
  const struct {
    const char* name;
    Mission* running;
    bool restartShown;
    int respawns;
    bool afterTestDriveDeath;
  } cases[] = {{"no mission", nullptr, false, 1, false},
               {"test drive", testDrive, false, 0, false},
               {"tutorial", tutorial, true, 1, false},
               {"no mission after a test-drive death", nullptr, false, 1, true}};
  for (const auto& c : cases) {
    // This earlier death runs through to its continue, so the next drowning begins from a reset
    // controller.
    if (c.afterTestDriveDeath) {
      Start(testDrive);
      Drown();
      Press(&PauseUI::OnContinueGamePressed);
    }
    // Cleared after the extra death, so that only the death under test is counted.
    respawns = 0;
    events.clear();
    Start(c.running);
    Drown();
    EXPECT_EQ(restartButton->ActiveSelf(), c.restartShown) << c.name;
    if (c.running) {
      // The end is checked a little later, so it need not be raised in the same step as the
      // cancel.
      world.StepSeconds(0.2f);
      EXPECT_EQ(events.back(), "end " + c.running->missionID + " CANCEL") << c.name;
      EXPECT_EQ(MissionManager::Instance()->ActiveMission(), nullptr) << c.name;
    }
    Press(&PauseUI::OnContinueGamePressed);
    EXPECT_EQ(respawns, c.respawns) << c.name;
  }
}

// The second press comes with no new drowning. The stored mission is null both times, so neither
// press is taken for a test drive and the count reaches 2.
TEST_F(DeathManagerTest, ContinueWithNoMissionTwiceRespawnsEachTime) {
  Drown();
  Press(&PauseUI::OnContinueGamePressed);
  Press(&PauseUI::OnContinueGamePressed);
  EXPECT_EQ(respawns, 2);
  EXPECT_TRUE(events.empty());
}

// Restart starts the cancelled mission again without its cover; a second restart, or one with
// no mission, only shows and hides the preloader and resets the drowning.
TEST_F(DeathManagerTest, DeadRestartStartsTheCancelledMissionOnce) {
  // The fixture turns this off; it is set here so that the check for the restored value can tell
  // true from the false used during the restart.
  tutorial->startWithPreloader = true;
  Start(tutorial);
  Drown();
  world.StepSeconds(0.2f);
  // Drops the start and the cancel of the first run, which leaves the restart as the one event to
  // be seen.
  events.clear();
  Press(&PauseUI::OnDeadRestartPressed);
  EXPECT_EQ(events, (std::vector<std::string>{"start tutorial"}));
  EXPECT_TRUE(tutorial->Started());
  EXPECT_TRUE(tutorial->startWithPreloader);  // restored
  EXPECT_TRUE(drowning->gameObject().ActiveSelf());
  // The emptied reference is what makes the next press do no more than reset the drowning.
  EXPECT_EQ(death->mission.Get(), nullptr);

  // Adds no second start to the events, although the restarted mission is still running.
  Press(&PauseUI::OnDeadRestartPressed);
  tutorial->FinishMission(MissionResult::CANCEL);
  world.StepSeconds(0.5f);
  Drown();  // no mission now
  Press(&PauseUI::OnDeadRestartPressed);
  // The one start is from the first restart press and the end is from the explicit cancel; the two
  // later presses add nothing.
  EXPECT_EQ(events, (std::vector<std::string>{"start tutorial", "end tutorial CANCEL"}));
  // A restart never raises the respawn event, with or without a mission.
  EXPECT_EQ(respawns, 0);
}

}  // namespace
