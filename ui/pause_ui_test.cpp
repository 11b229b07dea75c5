#include "ui/pause_ui.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game_pause.h"
#include "core/global_events.h"
#include "core/register_core.h"
#include "engine/runtime/world.h"

namespace {

using engine::GameObject;

class PauseUITest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterCoreTypes(engine::TypeRegistry::Global());
    GameObject* go = GameObject::Create("Pause");
    go->SetActive(false);
    pause = &go->AddComponent<GamePause>();
    pause->pauseUI = GameObject::Create("PausePanel");
    go->SetActive(true);
    world.StepSeconds(0.1f);
    screen = &GameObject::Create("PauseScreen")->AddComponent<PauseUI>();
    auto note = [this](std::string e) { raised.push_back(std::move(e)); };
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
  std::vector<std::string> raised;
};

// Each button raises its event; restart, exit and a scene switch resume the game first.
TEST_F(PauseUITest, EachButtonRaisesItsEventAndTheLeavingOnesResumeFirst) {
  const struct {
    const char* event;
    void (*press)(PauseUI&);
    bool resumes;
  } cases[] = {
      {"restart none", [](PauseUI& p) { p.OnRestartPressed(); }, true},
      {"exit none", [](PauseUI& p) { p.OnExitMissionPressed(); }, true},
      {"switch 1", [](PauseUI& p) { p.SwitchScene(1); }, true},
      {"connect", [](PauseUI& p) { p.OnConnectButtonPressed(); }, false},
      {"disconnect", [](PauseUI& p) { p.OnDisconnectButtonPressed(); }, false},
      {"continue", [](PauseUI& p) { p.OnContinueGamePressed(); }, false},
      {"dead restart", [](PauseUI& p) { p.OnDeadRestartPressed(); }, false},
  };
  for (const auto& c : cases) {
    raised.clear();
    pause->SetPause(true);
    bool pausedAtRaise = true;
    int token = GlobalEvents::onIntentToSwitchScene.Subscribe([&](int) { pausedAtRaise = GamePause::Paused(); });
    c.press(*screen);
    GlobalEvents::onIntentToSwitchScene.Unsubscribe(token);
    EXPECT_EQ(raised, (std::vector<std::string>{c.event}));
    EXPECT_EQ(GamePause::Paused(), !c.resumes) << c.event;
    if (std::string(c.event) == "switch 1") {
      EXPECT_FALSE(pausedAtRaise);
    }
  }
}

}  // namespace
