/*
 * Runs hints in a small world and checks their viewed flag, their events, the slowdown with its
 * recovery, and the fuel hint's text and picture. Hints are built inactive, so that an active
 * object after Show proves the hint opened itself. Tests that show a hint repeatedly under one id
 * delete the game data between passes.
 */
#include "ui/simple_tutorial_ui.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/game_data.h"
#include "core/gui_group.h"
#include "core/text_localization.h"
#include "engine/widgets/image.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/text.h"
#include "ui/fuel_simple_tutorial.h"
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
    // Deactivated before the components are added, so nothing but showing the hint activates it.
    go->SetActive(false);
    go->AddComponent<GUIGroup>();
    auto& hint = go->AddComponent<SimpleTutorialUI>();
    hint.id = "drag_tutorial";
    hint.pause = pause;
    // Counts onViewed, which ForceShow invokes, separately from the static onTutorialViewed.
    hint.onViewed.AddListener([this] { ++viewed; });
    return hint;
  }
  engine::World world;
  int viewed = 0;
  bool electric = false;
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
  // The first Show gives "viewed" and Hide gives "closed"; the second Show returns early.
  // ForceShow raises no "viewed", as it skips MarkViewed, and switching the object off gives the
  // last "closed".
  EXPECT_EQ(events, (std::vector<std::string>{"viewed", "closed", "closed"}));
}

// Each frame at 60 fps keeps 0.95 of the time scale (the frame time shrinks with it); the volume
// follows. However the hint closes (its Hide, or its object switched off by a scene switch or a
// parent), time and sound come back.
TEST_F(SimpleTutorialUITest, APausingHintSlowsTheGameToAHaltAndEveryWayOfClosingRestoresTimeAndVolume) {
  for (const bool byHide : {true, false}) {
    SCOPED_TRACE(byHide);
    // Both passes use the same id, so a flag left by the first would make the second Show return
    // without opening.
    GameData::DeleteAll();
    SimpleTutorialUI& hint = Hint(true);
    hint.Show();
    world.StepFrames(60);
    // 0.95 to the power of 60 is about 0.046, so the game is nearly but not wholly stopped.
    EXPECT_NEAR(engine::Time::timeScale(), std::pow(0.95f, 60.0f), 2e-3);
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), engine::Time::timeScale());
    if (byHide)
      hint.Hide();
    else
      engine::Destroy(hint.gameObject());
    // Stepping once more would expose a hint that still updates after closing, since it would pull
    // the scale below 1 again.
    world.Step();
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_EQ(engine::AudioListener::volume(), 1);
  }
}

// The fuel hint takes the text and picture of the current engine type's record.
TEST_F(SimpleTutorialUITest, TheFuelHintShowsTheCurrentEngineRecord) {
  engine::Sprite battery;
  // Installed once while `electric` changes per pass, so the second pass succeeds only if the
  // record is asked for again.
  FuelSimpleTutorial::SetRecordSource([&] {
    return electric ? FuelSimpleTutorial::Record{"pick_up_battery_tutorial", &battery}
                    : FuelSimpleTutorial::Record{"pick_up_canister_tutorial", nullptr};
  });
  for (const bool car : {false, true}) {
    SCOPED_TRACE(car);
    electric = car;
    GameData::DeleteAll();
    engine::GameObject* go = engine::GameObject::Create("FuelHint");
    go->SetActive(false);
    go->AddComponent<GUIGroup>();
    auto& hint = go->AddComponent<FuelSimpleTutorial>();
    hint.id = "fuel_tutorial";
    hint.messageText.Reset(&go->AddComponent<engine::Text>());
    hint.image.Reset(&go->AddComponent<engine::Image>());
    hint.Show();
    EXPECT_EQ(hint.messageText->text, TextLocalization::Localize(car ? "pick_up_battery_tutorial"
                                                                         : "pick_up_canister_tutorial"));
    EXPECT_EQ(hint.image->sprite, car ? &battery : nullptr);
    EXPECT_TRUE(hint.IsViewed());
  }
  // The source is static and its lambda refers to this test's fixture and local sprite, so it is
  // removed before they go.
  FuelSimpleTutorial::SetRecordSource({});
}

}  // namespace
