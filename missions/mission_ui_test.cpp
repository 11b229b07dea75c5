/*
 * Tests the mission screen together with the start-zone panel and the entry dialog, built by hand
 * from bare game objects. The fixture wires the three so that a zone's reaction passes through the
 * mission to the screen, which fills the panel, whose details button opens the dialog. The tests
 * call the mission, click buttons and then read texts, colours and shown states; where a mission's
 * start or finish runs over several frames, they step the world first.
 */
#include "missions/mission_ui.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/game_data.h"
#include "core/register_core_services.h"
#include "engine/runtime/world.h"
#include "engine/testing/reset_fixture.h"
#include "engine/widgets/rect_transform.h"
#include "missions/enter_mission_ui.h"
#include "missions/mission_trigger.h"
#include "missions/on_mission_trigger_ui.h"
#include "missions/register_missions.h"
#include "missions/screens_test_support.h"

namespace {

using engine::GameObject;
using test_missions::PlainMission;

// Builds a child panel with fading off, so a test can check IsShown right after a call without
// stepping the world. A null parent leaves the panel at the root.
GUIGroup& Panel(GameObject* parent, const char* name) {
  GameObject* go = GameObject::Create(name);
  if (parent) go->transform().SetParent(&parent->transform(), false);
  go->AddComponent<engine::RectTransform>();
  go->AddComponent<engine::CanvasGroup>();
  auto& panel = go->AddComponent<GUIGroup>();
  panel.fade = false;
  return panel;
}

// A screen that notes the finish events it hears.
class NotingScreen : public MissionUI {
 public:
  int finishedHeard = 0;
  // Counts first, then passes the event on, so the screen under test still reacts to it as usual.
  void OnAttachedMissionFinished(Mission* mission) override {
    ++finishedHeard;
    MissionUI::OnAttachedMissionFinished(mission);
  }
};

class MissionScreenTest : public engine::testing::ResetFixture {
 protected:
  // Each of the three objects stays inactive while its references are filled and is activated
  // afterwards, so its enable callbacks find a complete object. The screen comes last because it
  // refers to the other two.
  void SetUp() override {
    ResetFixture::SetUp();
    RegisterCoreServices(engine::TypeRegistry::Global());
    RegisterMissionTypes(engine::TypeRegistry::Global());
    GameData::Load();
    GameObject* go = GameObject::Create("MissionCanvas");
    go->SetActive(false);
    screen = &go->AddComponent<NotingScreen>();
    screen->mainUI = &Panel(go, "Main");
    screen->finishUI = &Panel(go, "Finish");
    screen->failUI = &Panel(go, "Fail");
    screen->exitDialog = &Panel(go, "Exit");
    screen->timerUI = &Panel(go, "Timer");
    // Nested under the finish panel, so it needs that panel to exist already.
    screen->doubleRewardUI = &Panel(&screen->finishUI->gameObject(), "DoubleReward");
    GameObject* paid = GameObject::Create("Paid");
    paid->transform().SetParent(&screen->finishUI->transform(), false);
    screen->finalReward = &paid->AddComponent<engine::Text>();
    GameObject* time = GameObject::Create("Time");
    time->transform().SetParent(&screen->timerUI->transform(), false);
    screen->timer = &time->AddComponent<engine::Text>();
    // Red at 0 and white at 1, which makes the green channel equal to the share of time: a share
    // of 0.5 gives (1, 0.5, 0.5).
    screen->timerGradient.colorKeys = {{engine::Color(1, 0, 0, 1), 0}, {engine::Color(1, 1, 1, 1), 1}};
    screen->enterConfig.nameID = "base_name";
    screen->enterConfig.descriptionID = "base_description";
    // The trigger panel and the entry dialog.
    GameObject* trig = GameObject::Create("TriggerUI");
    trig->SetActive(false);
    trigger = &trig->AddComponent<OnMissionTriggerUI>();
    trigger->root = &Panel(trig, "Panel");
    GameObject* details = GameObject::Create("Details");
    details->transform().SetParent(&trigger->root->transform(), false);
    trigger->detailsButton = &details->AddComponent<engine::Button>();
    GameObject* text = GameObject::Create("Name");
    text->transform().SetParent(&trigger->root->transform(), false);
    trigger->missionName = &text->AddComponent<engine::Text>();
    GameObject* dlg = GameObject::Create("EntryDialog");
    dlg->SetActive(false);
    dialog = &dlg->AddComponent<EnterMissionUI>();
    dialog->root = &dlg->AddComponent<engine::Canvas>();
    dialog->rootGroup = &Panel(dlg, "Panel");
    dialog->lockTimerUI = &Panel(dlg, "Lock");
    dialog->enterUI = &Panel(dlg, "Enter");
    GameObject* cancel = GameObject::Create("Cancel");
    cancel->transform().SetParent(&dlg->transform(), false);
    dialog->cancelButton = &cancel->AddComponent<engine::Button>();
    GameObject* name = GameObject::Create("Name");
    name->transform().SetParent(&dlg->transform(), false);
    dialog->missionNameText = &name->AddComponent<engine::Text>();
    GameObject* reward = GameObject::Create("Reward");
    reward->transform().SetParent(&dlg->transform(), false);
    dialog->reward = &reward->AddComponent<engine::Text>();
    // The dialog must be active, since the trigger panel ignores inactive dialogs when it decides
    // whether one is open.
    dlg->SetActive(true);
    trigger->allEnterMissionUI.emplace_back(dialog);
    trig->SetActive(true);
    screen->onTriggerUI = trigger;
    screen->newEnterDialog = dialog;
    go->SetActive(true);
  }
  // Counterpart of the GameData::Load in SetUp, so the next test loads its data afresh.
  void ResetGame() override { GameData::Unload(); }

  // Uses the id for both arguments of Make and binds the mission to the fixture's screen; without
  // that binding its zone and finish events would not reach the panels under test.
  PlainMission& MakeMission(const char* id) {
    auto& m = test_missions::Make<PlainMission>(id, id);
    m.ui = screen;
    return m;
  }
  // A start zone under the mission: the zone's reaction goes through the mission to the screen.
  static MissionTrigger& Zone(Mission& m, MissionTrigger::Type type) {
    GameObject* go = GameObject::Create("Zone");
    go->transform().SetParent(&m.transform(), false);
    auto& zone = go->AddComponent<MissionTrigger>();
    zone.mission = &m;
    zone.type = type;
    return zone;
  }

  engine::World world;
  NotingScreen* screen = nullptr;
  OnMissionTriggerUI* trigger = nullptr;
  EnterMissionUI* dialog = nullptr;
};

TEST_F(MissionScreenTest, TheTimerShowsWholeMinutesAndSecondsAndItsShareAsColour) {
  // Fractions are cut, not rounded: 125.7 becomes 125 seconds, or 2:05, and 59.99 stays 0:59. A
  // maximum of 0 and a NaN time both give the colour of share 0, and 3600 of 60 is held at share
  // 1. Negative times keep the sign in both parts: -65.5 is cut to -65, which splits into -1 and
  // -5 and prints as -1:-05.
  const struct {
    float current, max;
    const char* text;
    engine::Color color;
  } cases[] = {
      {125.7f, 251.4f, "2:05", engine::Color(1, 0.5f, 0.5f, 1)},
      {59.99f, 0, "0:59", engine::Color(1, 0, 0, 1)},
      {0, 60, "0:00", engine::Color(1, 0, 0, 1)},
      {3600, 60, "60:00", engine::Color(1, 1, 1, 1)},
      {std::nanf(""), 60, "0:00", engine::Color(1, 0, 0, 1)},
      {-3, 60, "0:-03", engine::Color(1, 0, 0, 1)},
      {-65.5f, 60, "-1:-05", engine::Color(1, 0, 0, 1)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.current);
    screen->OnUpdateTimer(c.current, c.max);
    EXPECT_EQ(screen->timer->text, c.text);
    // Green alone is enough: red is 1 at both ends of the gradient, and blue runs the same way as
    // green.
    EXPECT_NEAR(screen->timer->color.g, c.color.g, 1e-3f);
  }
  screen->OnMissionTimedActiveStateChanged(true);
  EXPECT_TRUE(screen->timerUI->IsShown());
  screen->OnMissionTimedActiveStateChanged(false);
  EXPECT_FALSE(screen->timerUI->IsShown());
}

// Entering offers the mission (the base look merged with its own, the reward doubled the first
// time); its details open the dialog; leaving with the dialog open keeps the mission; closing the
// dialog lets go of it and switches the screen off.
TEST_F(MissionScreenTest, AStartZoneOffersTheMissionThroughThePanelAndTheDialog) {
  PlainMission& m = MakeMission("offered");
  // Competes with base_name from the screen's enterConfig; the check on the panel text below shows
  // that the mission's own name wins the merge.
  m.uiConfig.name = "own_name";
  MissionTrigger& zone = Zone(m, MissionTrigger::Type::START);
  m.OnPlayerInMissionTrigger(zone, true);
  EXPECT_EQ(screen->attachedMission.Get(), &m);
  EXPECT_TRUE(screen->Enabled());
  EXPECT_TRUE(trigger->root->IsShown());
  EXPECT_EQ(trigger->missionName->text, "own_name");

  // The click goes through the callback the screen gave the panel: the panel hides and the dialog
  // takes its place.
  trigger->detailsButton->Click();
  EXPECT_FALSE(trigger->root->IsShown());
  EXPECT_TRUE(dialog->IsShown());
  // The dot groups thousands, so this reads one thousand: 500 times 2.
  EXPECT_EQ(dialog->reward->text, "1.000") << "500, doubled the first time";
  EXPECT_TRUE(dialog->enterUI->IsShown());

  m.OnPlayerInMissionTrigger(zone, false);
  EXPECT_EQ(screen->attachedMission.Get(), &m) << "the open dialog keeps it";
  // With the player already out of the zone, closing the dialog is what finally detaches the
  // mission.
  dialog->cancelButton->Click();
  EXPECT_EQ(screen->attachedMission.Get(), nullptr);
  EXPECT_FALSE(screen->Enabled());

  // A finish zone only offers the exit dialog.
  MissionTrigger& finish = Zone(m, MissionTrigger::Type::FINISH);
  m.OnPlayerInMissionTrigger(finish, true);
  EXPECT_TRUE(screen->exitDialog->IsShown());
  EXPECT_EQ(screen->attachedMission.Get(), nullptr);
  m.OnPlayerInMissionTrigger(finish, false);
  EXPECT_FALSE(screen->exitDialog->IsShown());
}

// A run binds the screen; the finish sequence unbinds it before it raises onFinished, and the
// screen still hears that event once. A CANCEL shows neither result panel.
TEST_F(MissionScreenTest, ARunShowsItsPanelsAndTheScreenHearsItsFinishOnce) {
  const struct {
    MissionResult result;
    bool finish, fail;
  } cases[] = {{MissionResult::SUCCESS, true, false}, {MissionResult::FAILURE, false, true},
               {MissionResult::CANCEL, false, false}};
  // Runs on across the cases because they share one screen, whose counter is never reset: 1, 2,
  // then 3.
  int heard = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(MissionResultName(c.result));
    PlainMission& m = MakeMission(MissionResultName(c.result));
    m.OnPlayerInMissionTrigger(Zone(m, MissionTrigger::Type::START), true);
    m.StartMission();
    // The start runs as a routine, so the mission counts as started only after the world has been
    // stepped.
    world.StepSeconds(0.2f);
    ASSERT_TRUE(m.Started());
    EXPECT_EQ(screen->ActiveMission.Get(), &m);
    EXPECT_TRUE(screen->mainUI->IsShown());
    EXPECT_FALSE(trigger->root->IsShown());
    m.FinishMission(c.result);
    // Gives the finish sequence time to run through before the panels are read.
    world.StepSeconds(1);
    EXPECT_FALSE(screen->mainUI->IsShown());
    EXPECT_EQ(screen->finishUI->IsShown(), c.finish);
    EXPECT_EQ(screen->failUI->IsShown(), c.fail);
    if (c.result == MissionResult::SUCCESS) {
      EXPECT_EQ(screen->finalReward->text, "1.000") << "a first completion pays double";
      EXPECT_TRUE(screen->doubleRewardUI->IsShown());
    }
    EXPECT_EQ(screen->finishedHeard, ++heard);
    // Raising the event by hand shows that the screen has let go of it; a leftover subscription
    // would push the counter past heard.
    m.onFinished.Raise(&m);  // a later raise is no longer heard
    EXPECT_EQ(screen->finishedHeard, heard);
    // The next case uses the same panels. Left open, the finish panel of the SUCCESS case would
    // make the FAILURE case fail its check.
    screen->finishUI->SetVisibleInsant(false);
    screen->failUI->SetVisibleInsant(false);
  }
}

// A start with nothing attached leaves the screen as it was.
TEST_F(MissionScreenTest, AStartWithNothingAttachedChangesNothing) {
  PlainMission& m = MakeMission("kept");
  // The first start takes the attached mission over as ActiveMission. After the detach, the second
  // start has nothing to take over and must not clear that value.
  screen->AttachMission(&m);
  screen->OnMissionStarted();
  ASSERT_EQ(screen->ActiveMission.Get(), &m);
  screen->DetachMission();
  screen->OnMissionStarted();
  EXPECT_EQ(screen->ActiveMission.Get(), &m);
  screen->OnStartMission();  // no mission attached: no start, no crash
  EXPECT_FALSE(m.Started());
}

}  // namespace
