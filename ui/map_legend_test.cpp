#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/game_data.h"
#include "core/global_events.h"
#include "core/gui_group.h"
#include "engine/object/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "engine/runtime/world.h"
#include "engine/store/key_value_store.h"
#include "engine/testing/reset_fixture.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/raw_image.h"
#include "engine/widgets/widgets.h"
#include "ui/hide_manager.h"
#include "ui/info_button_ui.h"
#include "ui/legend_btn.h"
#include "ui/pause_image.h"

namespace {

using engine::GameObject;
using engine::KeyValueStore;

// The legend, the info button and the pause background on a real world and store; the maps and
// the car manager above this folder are reached through the hooks they install, set here.
class PlaySceneWidgetsTest : public engine::testing::ResetFixture {
 protected:
  void SetUp() override {
    ResetFixture::SetUp();
    GameData::Load();
    HideManager::hooks().setOnMaps = [this](MapDesignation d, bool shown) { mapShows[d] = shown; };
  }
  void ResetGame() override {
    GameData::Unload();
    HideManager::hooks() = {};
    InfoButtonUI::hooks() = {};
  }
  LegendBtn& Button(MapDesignation designation) {
    GameObject* go = GameObject::Create(MapDesignationName(designation));
    go->AddComponent<engine::CanvasGroup>();
    auto& btn = go->AddComponent<LegendBtn>();
    btn.designation = designation;
    return btn;
  }

  engine::World world;
  std::map<MapDesignation, bool> mapShows;
};

// A stored 0.5 hides its designation at scene start and again after every mission.
TEST_F(PlaySceneWidgetsTest, AStoredHiddenStateHidesAtStartAndAfterMissions) {
  KeyValueStore::Instance().SetFloat("HideMap_Garage", 0.5f);
  Button(MapDesignation::Garage);
  Button(MapDesignation::Taxi);
  GameObject::Create("Legend")->AddComponent<HideManager>();
  world.Step();
  EXPECT_FALSE(mapShows.at(MapDesignation::Garage));
  EXPECT_TRUE(mapShows.at(MapDesignation::Taxi));
  mapShows.clear();
  GlobalEvents::OnMissionEnd(nullptr, MissionResult{});
  world.StepSeconds(0.05f);
  EXPECT_FALSE(mapShows.at(MapDesignation::Garage));
}

// A second click while the fade runs changes nothing; the fade ends at 0.5 and the key is written
// at once.
TEST_F(PlaySceneWidgetsTest, TwoQuickClicksChangeTheStateOnce) {
  LegendBtn& btn = Button(MapDesignation::Police);
  GameObject::Create("Legend")->AddComponent<HideManager>();
  world.Step();
  engine::PointerEventData data;
  btn.OnPointerClick(data);
  EXPECT_FLOAT_EQ(KeyValueStore::Instance().GetFloat("HideMap_Police"), 0.5f);
  world.Step();
  btn.OnPointerClick(data);  // still fading: ignored
  EXPECT_FLOAT_EQ(KeyValueStore::Instance().GetFloat("HideMap_Police"), 0.5f);
  EXPECT_FALSE(mapShows.at(MapDesignation::Police));
  world.StepSeconds(0.5f);
  EXPECT_FLOAT_EQ(btn.canvasGroup->alpha, 0.5f);
  EXPECT_FALSE(btn.click);
  btn.OnPointerClick(data);
  EXPECT_FLOAT_EQ(KeyValueStore::Instance().GetFloat("HideMap_Police"), 1);
  EXPECT_TRUE(mapShows.at(MapDesignation::Police));
}

// One car in no garage place: the button shows with its badge; opening the panel takes the badge
// away; the next refresh (a car placed, a scene start) brings it back.
TEST_F(PlaySceneWidgetsTest, TheInfoBadgeGoesOnOpeningAndReturnsOnRefresh) {
  std::function<void()> carChanged;
  std::vector<std::string> outside = {"car_priora"};
  InfoButtonUI::hooks().carsOutsideGarage = [&] { return outside; };
  InfoButtonUI::hooks().subscribeCarChanges = [&](std::function<void()> h) -> std::function<void()> {
    carChanged = std::move(h);
    return [&] { carChanged = nullptr; };
  };
  GameObject* root = GameObject::Create("Info");
  root->SetActive(false);
  auto& info = root->AddComponent<InfoButtonUI>();
  info.button = GameObject::Create("Button");
  info.newImage = GameObject::Create("Badge");
  GameObject* panel = GameObject::Create("Panel");
  panel->AddComponent<engine::CanvasGroup>();
  info.ui = &panel->AddComponent<GUIGroup>();
  root->SetActive(true);
  world.Step();
  EXPECT_FALSE(panel->ActiveSelf());
  EXPECT_TRUE(info.button->ActiveSelf());
  EXPECT_TRUE(info.newImage->ActiveSelf());
  info.OnButtonClick();
  EXPECT_EQ(GameData::GetInt("info_viewed"), 1);
  EXPECT_FALSE(info.newImage->ActiveSelf());
  outside.clear();
  ASSERT_TRUE(carChanged);
  carChanged();
  EXPECT_FALSE(info.button->ActiveSelf());
  EXPECT_TRUE(info.newImage->ActiveSelf());
  root->SetActive(false);
  EXPECT_FALSE(carChanged);
}

// The background is the camera's picture at a fifteenth of the screen, made once per process.
TEST_F(PlaySceneWidgetsTest, ThePauseBackgroundIsAFifteenthOfTheScreen) {
  auto& camera = GameObject::Create("Camera")->AddComponent<engine::Camera>();
  GameObject* go = GameObject::Create("Background");
  go->SetActive(false);
  auto& image = go->AddComponent<engine::RawImage>();
  go->AddComponent<PauseImage>();
  go->SetActive(true);
  ASSERT_NE(PauseImage::texture(), nullptr);
  EXPECT_EQ(PauseImage::texture()->width(), 128);
  EXPECT_EQ(PauseImage::texture()->height(), 72);
  EXPECT_EQ(camera.targetTexture, PauseImage::texture());
  EXPECT_EQ(image.texture, PauseImage::texture());
  go->SetActive(false);
  EXPECT_EQ(camera.targetTexture, nullptr);
}

}  // namespace
