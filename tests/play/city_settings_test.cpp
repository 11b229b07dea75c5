// The settings window, the pause screen, the map legend and the menu's tour in the shipped scenes.
#include <gtest/gtest.h>

#include <string>

#include "city/city_life_controller.h"
#include "core/back_button.h"
#include "core/game_data.h"
#include "core/game_pause.h"
#include "engine/render/render_texture.h"
#include "engine/store/key_value_store.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "engine/widgets/widgets.h"
#include "tests/play/city_test_support.h"
#include "ui/game_settings.h"
#include "ui/legend_btn.h"
#include "ui/music_volume_settings.h"
#include "ui/pause_image.h"
#include "ui/traffic_settings.h"
#include "ui/tutorial_controller.h"

namespace {

using city_test::CityTest;
using engine::GameObject;

constexpr int kMenuScene = 1;

class CitySettingsTest : public CityTest {
 protected:
  void TearDown() override {
    engine::Time::SetTimeScale(1);
    CityTest::TearDown();
  }
  bool Shown(const char* path) {
    GameObject* go = GameObject::Find(path);
    return go && go->ActiveInHierarchy();
  }
};

// Offline with no mission the pause screen offers going online only; its background is the
// camera's picture at a fifteenth of the screen; resuming gives time back.
TEST_F(CitySettingsTest, ThePauseScreenOffersOnlyWhatAppliesNow) {
  FirstStart();
  LoadCity(5);
  ASSERT_TRUE(engine::Widgets::Click("PauseCanvas/PauseButton"));
  world_.StepFrames(2);
  EXPECT_TRUE(GamePause::Paused());
  EXPECT_TRUE(Shown("PauseCanvas/PauseScreen/Main/Connect"));
  EXPECT_FALSE(Shown("PauseCanvas/PauseScreen/Main/Disconnect"));
  EXPECT_FALSE(Shown("PauseCanvas/PauseScreen/Main/Restart"));
  EXPECT_FALSE(Shown("PauseCanvas/PauseScreen/Main/ExitMission"));
  ASSERT_NE(PauseImage::texture(), nullptr);
  EXPECT_EQ(PauseImage::texture()->width(), 128);
  EXPECT_EQ(PauseImage::texture()->height(), 72);
  ASSERT_TRUE(engine::Widgets::Click("PauseCanvas/PauseScreen/Main/Resume"));
  EXPECT_FALSE(GamePause::Paused());
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
}

// The city takes its traffic and pedestrian limits from the stored density at scene start, and
// again whenever the window's slider moves.
TEST_F(CitySettingsTest, TheCitysLimitsFollowTheTrafficSlider) {
  struct Case {
    const char* name;
    float stored;  // negative: nothing stored
    int atStart;
    float slider;
    int afterSlider;
  };
  const Case cases[] = {
      {"an empty store", -1, 2, 1, 20},
      {"full density", 1, 20, 0.04f, 0},
      {"half density", 0.5f, 10, 0.1f, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FirstStart();
    if (c.stored >= 0) TrafficSettings::SetTrafficDencity(c.stored);
    LoadCity(5);
    CityLifeController* city = CityLifeController::Instance();
    ASSERT_NE(city, nullptr);
    EXPECT_EQ(city->TrafficMaxCount(), c.atStart);
    EXPECT_EQ(city->CitizensMaxCount(), c.atStart);
    // The window's own slider, set up at scene start though the window is closed.
    const auto settings = engine::FindObjectsOfType<TrafficSettings>(true);
    ASSERT_EQ(settings.size(), 1u);
    ASSERT_TRUE(settings[0]->slider);
    settings[0]->slider->SetNormalizedValue(c.slider);
    EXPECT_EQ(city->TrafficMaxCount(), c.afterSlider);
    EXPECT_EQ(city->CitizensMaxCount(), c.afterSlider);
    EXPECT_FLOAT_EQ(TrafficSettings::TrafficDencity(), c.slider);
    GameData::Unload();
  }
}

// A legend state stored as hidden in an earlier run hides the garages' markers at scene start.
TEST_F(CitySettingsTest, AStoredLegendStateHidesItsMarkersAtStart) {
  engine::KeyValueStore::Instance().SetFloat("HideMap_Garage", 0.5f);
  FirstStart();
  LoadCity(5);
  auto* btn = GameObject::Find("LegendCanvas/Legend/Garage")->GetComponent<LegendBtn>();
  EXPECT_FLOAT_EQ(btn->canvasGroup->alpha, 0.5f);
  int markers = 0;
  for (engine::Button* b : engine::FindObjectsOfType<engine::Button>(true)) {
    const GameObject& go = b->gameObject();
    if (go.Name().rfind("GarageMarker", 0) != 0 || go.transform().Parent()->gameObject().Name() == "Templates") continue;
    ++markers;
    EXPECT_FALSE(go.ActiveSelf());
  }
  EXPECT_GT(markers, 0);
}

// The menu's tour runs on a first visit with the back key off; its last "next" stores it, hides
// the overlay and gives the key back, and the next visit has no tour. The window shows the
// defaults, reopened on the tab chosen last.
TEST_F(CitySettingsTest, TheMenuTourRunsOnceAndTheWindowShowsTheStoredSettings) {
  FirstStart();
  ASSERT_TRUE(engine::SceneManager::LoadScene(kMenuScene));
  world_.StepFrames(3);
  auto* tour = GameObject::Find("Tutorial/Controller")->GetComponent<TutorialController>();
  ASSERT_TRUE(tour->IsActive());
  EXPECT_FALSE(BackButton::IsActive);
  for (int stage = 0; stage < 2; ++stage) {
    GameObject* overlay = GameObject::Find("Tutorial/Overlay");
    ASSERT_EQ(overlay->transform().ChildCount(), 1);
    ASSERT_TRUE(engine::Widgets::Click("Tutorial/Overlay/" + overlay->transform().GetChild(0)->gameObject().Name()));
    world_.StepFrames(1);
  }
  EXPECT_EQ(GameData::GetInt("menu_tutorial"), 1);
  world_.StepFrames(20);  // the overlay fades out
  EXPECT_FALSE(Shown("Tutorial/Overlay"));
  EXPECT_TRUE(BackButton::IsActive);

  ASSERT_TRUE(engine::Widgets::Click("Canvas/Main/SettingsButton"));
  world_.StepFrames(2);
  EXPECT_TRUE(Shown("Settings/General"));
  EXPECT_EQ(GameObject::Find("Settings/General/Dirt/Value")->GetComponent<engine::Text>()->text, "x1");
  EXPECT_NEAR(GameObject::Find("Settings/General/Music")->GetComponent<engine::Slider>()->NormalizedValue(), 0.5f, 0.01f);
  ASSERT_TRUE(engine::Widgets::Tap("Settings/Tabs/Controls"));
  ASSERT_TRUE(engine::Widgets::Click("Settings/Close"));
  world_.StepFrames(20);
  EXPECT_FALSE(Shown("Settings"));
  EXPECT_FALSE(engine::KeyValueStore::Instance().HasKey(MusicVolumeSettings::KEY));  // showing stores nothing
  ASSERT_TRUE(engine::Widgets::Click("Canvas/Main/SettingsButton"));
  world_.StepFrames(2);
  EXPECT_EQ(GameObject::Find("Settings")->GetComponent<GameSettings>()->CurrentTab(), 1);

  ASSERT_TRUE(engine::SceneManager::LoadScene(kMenuScene));
  world_.StepFrames(3);
  EXPECT_FALSE(GameObject::Find("Tutorial/Controller")->GetComponent<TutorialController>()->IsActive());
}

}  // namespace
