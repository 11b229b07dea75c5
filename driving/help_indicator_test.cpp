/*
 * Walks one hint through its life against the saved game: shown, marked, marked again and enabled
 * again, then repeats the marking on an object without a panel.
 */
#include "driving/help_indicator.h"

#include "driving/mobile_controls_test_support.h"
#include "engine/object/game_object.h"

namespace {

TEST_F(MobileControlsTest, AHintShowsUntilMarkedViewedAndThenHidesItself) {
  engine::GameObject* go = engine::GameObject::Create("Hint");
  // The object sleeps while it is put together, so Awake finds the panel and OnEnable reads the
  // key with the final id.
  go->SetActive(false);
  GUIGroup& panel = go->AddComponent<GUIGroup>();
  panel.fade = false;
  HelpIndicator& hint = go->AddComponent<HelpIndicator>();
  hint.id = "steering";
  go->SetActive(true);
  EXPECT_TRUE(panel.IsShown());
  EXPECT_FALSE(hint.IsViewed());
  // Showing the hint must not store anything; the key appears only with MarkViewed.
  EXPECT_FALSE(GameData::HasKey("steering_viewed"));

  hint.MarkViewed();
  EXPECT_EQ(GameData::GetInt("steering_viewed"), 1);
  Frames(1);
  EXPECT_FALSE(panel.IsShown());
  hint.MarkViewed();  // already seen: nothing more
  EXPECT_EQ(GameData::GetInt("steering_viewed"), 1);

  go->SetActive(true);  // seen before: hides at once
  EXPECT_FALSE(go->ActiveSelf());

  // Without a panel it says so once and still stores the view.
  engine::LogCapture log;
  engine::GameObject* bare = engine::GameObject::Create("Bare");
  HelpIndicator& lone = bare->AddComponent<HelpIndicator>();
  // Setting the id after creation is enough here, since Key builds the name anew on each call.
  lone.id = "gear";
  EXPECT_TRUE(log.Contains("has no GUIGroup"));
  lone.MarkViewed();
  EXPECT_TRUE(lone.IsViewed());
}

}  // namespace
