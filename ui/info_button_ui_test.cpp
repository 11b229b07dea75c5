/*
 * Drives the info button through its life in a real world: start with one car outside, a click, a
 * car change with none outside, then deactivation. Both hooks are replaced by lambdas over the
 * test's local variables, so the test decides what the button sees and when it is notified.
 */
#include "ui/info_button_ui.h"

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
#include "ui/legend_btn.h"
#include "ui/pause_image.h"

namespace {

using engine::GameObject;
using engine::KeyValueStore;

// The legend, the info button and the pause background on a real world and store; the maps and
// the car manager above this folder are reached through the hooks they install, set here.
class InfoButtonTest : public engine::testing::ResetFixture {
 protected:
  void SetUp() override {
    ResetFixture::SetUp();
    GameData::Load();
    HideManager::hooks().setOnMaps = [this](MapDesignation d, bool shown) { mapShows[d] = shown; };
  }
  // The hooks are static and hold lambdas that capture the fixture or a test's locals, so they are
  // emptied here and cannot be called after those are gone.
  void ResetGame() override {
    GameData::Unload();
    HideManager::hooks() = {};
    InfoButtonUI::hooks() = {};
  }
  // The canvas group is added along with the button because LegendBtn::Init looks it up on the
  // same object, and without it clicks are ignored.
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

// away; the next refresh (a car placed, a scene start) brings it back.
TEST_F(InfoButtonTest, TheInfoBadgeGoesOnOpeningAndReturnsOnRefresh) {
  std::function<void()> carChanged;
  std::vector<std::string> outside = {"car_priora"};
  InfoButtonUI::hooks().carsOutsideGarage = [&] { return outside; };
  InfoButtonUI::hooks().subscribeCarChanges = [&](std::function<void()> h) -> std::function<void()> {
    // The kept handler stands in for the event: calling it reports a car change, and an empty one
    // means the component has unsubscribed.
    carChanged = std::move(h);
    return [&] { carChanged = nullptr; };
  };
  GameObject* root = GameObject::Create("Info");
  // Kept inactive until the references are set, because Awake hides the panel only if ui is
  // already filled in.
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
  // An empty list hides the button, yet the same refresh clears the viewed flag, so the badge is
  // switched on again.
  outside.clear();
  ASSERT_TRUE(carChanged);
  carChanged();
  EXPECT_FALSE(info.button->ActiveSelf());
  EXPECT_TRUE(info.newImage->ActiveSelf());
  root->SetActive(false);
  EXPECT_FALSE(carChanged);
}

}  // namespace
