#include "ui/simple_tutorial_ui.h"

#include <gtest/gtest.h>

#include "core/game_data.h"
#include "core/gui_group.h"
#include "engine/audio/audio_listener.h"
#include "engine/runtime/time.h"
#include "engine/runtime/world.h"
#include "engine/testing/reset_fixture.h"

namespace {

class SimpleTutorialUITest : public engine::testing::ResetFixture {
 protected:
  void ResetGame() override { GameData::Unload(); }
  SimpleTutorialUI& Hint(bool pause) {
    engine::GameObject* go = engine::GameObject::Create("Hint");
    go->SetActive(false);
    go->AddComponent<GUIGroup>();
    auto& hint = go->AddComponent<SimpleTutorialUI>();
    hint.id = "drag_tutorial";
    hint.pause = pause;
    hint.onViewed.AddListener([this] { ++viewed; });
    return hint;
  }
  engine::World world;
  int viewed = 0;
};

TEST_F(SimpleTutorialUITest, AHintShowsOnceIsRememberedAndTellsWhenItCloses) {
  SimpleTutorialUI& hint = Hint(false);
  std::vector<std::string> events;
  SimpleTutorialUI::onTutorialViewed.Subscribe([&](SimpleTutorialUI*) { events.push_back("viewed"); });
  SimpleTutorialUI::onTutorialClosed.Subscribe([&](SimpleTutorialUI* h) { events.push_back(h == &hint ? "closed" : "?"); });
  hint.Show();
  EXPECT_TRUE(hint.gameObject().ActiveSelf());
  EXPECT_TRUE(hint.IsViewed());
  EXPECT_EQ(GameData::GetInt("drag_tutorial"), 1);  // the id is the key, unhashed
  hint.Hide();
  hint.Show();  // viewed: nothing
  EXPECT_FALSE(hint.gameObject().ActiveSelf());
  EXPECT_EQ(viewed, 1);
  hint.ForceShow();
  EXPECT_EQ(viewed, 2);
  hint.gameObject().SetActive(false);
  EXPECT_EQ(events, (std::vector<std::string>{"viewed", "closed", "closed"}));
}

TEST_F(SimpleTutorialUITest, APausingHintSlowsTheGameToAHaltAndItsHideRestoresTimeAndVolume) {
  SimpleTutorialUI& hint = Hint(true);
  hint.Show();
  world.StepSeconds(1);
  EXPECT_LT(engine::Time::timeScale(), 0.1f);
  EXPECT_GT(engine::Time::timeScale(), 0.0f);
  EXPECT_FLOAT_EQ(engine::AudioListener::volume(), engine::Time::timeScale());
  hint.Hide();
  EXPECT_EQ(engine::Time::timeScale(), 1);
  EXPECT_EQ(engine::AudioListener::volume(), 1);
}

}  // namespace
