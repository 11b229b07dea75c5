/*
 * Drives the pause screen in a real world with a real pause controller and checks two things: what
 * each press raises, and which buttons an opening shows. The fixture subscribes a recorder to the
 * seven hub events, and each one appends a short label to a shared list. The press test compares
 * that list after every call, while the opening test builds its own screen with buttons and
 * toggles its root once per case. No mission provider is installed here, so the mission is null
 * throughout.
 */
#include "ui/pause_ui.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game_pause.h"
#include "core/global_events.h"
#include "core/gui_group.h"
#include "core/register_core.h"
#include "engine/runtime/world.h"
#include "engine/widgets/button.h"

namespace {

using engine::GameObject;

class PauseUITest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterCoreTypes(engine::TypeRegistry::Global());
    GameObject* go = GameObject::Create("Pause");
    // The object stays inactive while its panel is assigned, so the controller becomes active with
    // pauseUI already set.
    go->SetActive(false);
    pause = &go->AddComponent<GamePause>();
    pause->pauseUI = GameObject::Create("PausePanel");
    go->SetActive(true);
    world.StepSeconds(0.1f);
    // This screen has no buttons or groups assigned; its OnEnable skips the empty references, and
    // the press handlers do not use them.
    screen = &GameObject::Create("PauseScreen")->AddComponent<PauseUI>();
    auto note = [this](std::string e) { raised.push_back(std::move(e)); };
    // The capture by value copies the recorder, which holds only the fixture pointer, so the
    // subscriptions do not depend on this function's locals after it returns.
    GlobalEvents::onRestartPressed.Subscribe([=](BaseMission* m) { note(m ? "restart mission" : "restart none"); });
    GlobalEvents::onExitMissionPressed.Subscribe([=](BaseMission* m) { note(m ? "exit mission" : "exit none"); });
    GlobalEvents::onConnectMultiplayePressed.Subscribe([=] { note("connect"); });
    GlobalEvents::onDisconnectMultiplayerPressed.Subscribe([=] { note("disconnect"); });
    GlobalEvents::onIntentToSwitchScene.Subscribe([=](int s) { note("switch " + std::to_string(s)); });
    GlobalEvents::onContinueGamePressed.Subscribe([=] { note("continue"); });
    GlobalEvents::onDeadRestartPressed.Subscribe([=] { note("dead restart"); });
  }
  engine::World world;
  GamePause* pause = nullptr;
  PauseUI* screen = nullptr;
  void TearDown() override {
    // The hooks are static and would outlive the test; the opening test's lambdas also refer to
    // its local cases, so they are dropped here.
    GamePause::isMultiplayerConnected = {};
    PauseUI::isCarWashing = {};
  }
  std::vector<std::string> raised;
};

// Each button raises its event; restart, exit, a scene switch and going on or off line resume
// the game first.
TEST_F(PauseUITest, EachButtonRaisesItsEventAndTheLeavingOnesResumeFirst) {
  const struct {
    // The label the recorder is expected to write; "none" marks a null mission.
    const char* event;
    void (*press)(PauseUI&);
    bool resumes;
  } cases[] = {
      {"restart none", [](PauseUI& p) { p.OnRestartPressed(); }, true},
      {"exit none", [](PauseUI& p) { p.OnExitMissionPressed(); }, true},
      {"switch 1", [](PauseUI& p) { p.SwitchScene(1); }, true},
      {"connect", [](PauseUI& p) { p.OnConnectButtonPressed(); }, true},
      {"disconnect", [](PauseUI& p) { p.OnDisconnectButtonPressed(); }, true},
      {"continue", [](PauseUI& p) { p.OnContinueGamePressed(); }, false},
      {"dead restart", [](PauseUI& p) { p.OnDeadRestartPressed(); }, false},
  };
  for (const auto& c : cases) {
    // Clearing the list makes each case stand alone: the comparison below then demands exactly one
    // event, with nothing left over from the previous press.
    raised.clear();
    pause->SetPause(true);
    // Starts true so that only a listener that really ran and saw the game resumed can turn it
    // false.
    bool pausedAtRaise = true;
    // The listener refers to a local of this loop pass, so it is unsubscribed before the pass
    // ends.
    int token = GlobalEvents::onIntentToSwitchScene.Subscribe([&](int) { pausedAtRaise = GamePause::Paused(); });
    c.press(*screen);
    GlobalEvents::onIntentToSwitchScene.Unsubscribe(token);
    EXPECT_EQ(raised, (std::vector<std::string>{c.event}));
    EXPECT_EQ(GamePause::Paused(), !c.resumes) << c.event;
    // Only the scene-switch event carries this extra listener, so the order of resume and raise is
    // checked for that case alone.
    if (std::string(c.event) == "switch 1") {
      EXPECT_FALSE(pausedAtRaise);
    }
  }
}

// Without a running mission the screen offers going online, except during a car wash; online it
// offers only leaving online play. The pause menu shows and the leave dialog is closed each time.
TEST_F(PauseUITest, OpeningShowsOnlyTheButtonsThatApplyNow) {
  GameObject* root = GameObject::Create("Screen");
  // Inactive while the references are filled in, so the activation in each case is what runs
  // OnEnable with everything wired.
  root->SetActive(false);
  auto& ui = root->AddComponent<PauseUI>();
  auto button = [&](const char* name) {
    GameObject* go = GameObject::Create(name);
    go->transform().SetParent(&root->transform());
    return engine::Ref<engine::Button>(&go->AddComponent<engine::Button>());
  };
  ui.restartButton = button("Restart");
  ui.exitMissionButton = button("Exit");
  ui.connectMultiplayerButton = button("Connect");
  ui.disconnectMultiplayerButton = button("Disconnect");
  GameObject* menu = GameObject::Create("Main");
  GameObject* dialog = GameObject::Create("Dialog");
  ui.mainUI = &menu->AddComponent<GUIGroup>();
  ui.exitDialogUI = &dialog->AddComponent<GUIGroup>();
  const struct {
    bool online, washing;
    std::vector<bool> shown;  // restart, exit, connect, disconnect
  } cases[] = {
      {false, false, {false, false, true, false}},
      {false, true, {false, false, false, false}},
      {true, false, {false, false, false, true}},
  };
  for (const auto& c : cases) {
    GamePause::isMultiplayerConnected = [&] { return c.online; };
    PauseUI::isCarWashing = [&] { return c.washing; };
    // Both groups start in the state opposite to the expected one, so the checks below prove that
    // the opening changed them.
    menu->SetActive(false);
    dialog->SetActive(true);
    root->SetActive(true);
    std::vector<bool> shown;
    // The order must match the columns of the expected list: restart, exit, connect, disconnect.
    for (auto* b : {&ui.restartButton, &ui.exitMissionButton, &ui.connectMultiplayerButton,
                    &ui.disconnectMultiplayerButton})
      shown.push_back((*b)->gameObject().ActiveSelf());
    EXPECT_EQ(shown, c.shown) << c.online << c.washing;
    EXPECT_TRUE(menu->ActiveSelf());
    EXPECT_FALSE(dialog->ActiveSelf());
    // Deactivating the root lets the next case's activation count as a new opening.
    root->SetActive(false);
  }
}

}  // namespace
