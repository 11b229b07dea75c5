/*
 * Drives legend buttons and their manager through a stepped world and checks the value stored
 * under a HideMap_ key and the last show or hide sent to the maps hook. A test creates its buttons
 * first and the manager after them, then steps the world so that Start finds and initialises them.
 * In the store 0.5 means hidden and 1 shown.
 */
#include "ui/hide_manager.h"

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
#include "ui/info_button_ui.h"
#include "ui/legend_btn.h"
#include "ui/pause_image.h"

namespace {

using engine::GameObject;
using engine::KeyValueStore;

// The legend, the info button and the pause background on a real world and store; the maps and
// the car manager above this folder are reached through the hooks they install, set here.
class MapLegendTest : public engine::testing::ResetFixture {
 protected:
  void SetUp() override {
    ResetFixture::SetUp();
    GameData::Load();
    HideManager::hooks().setOnMaps = [this](MapDesignation d, bool shown) { mapShows[d] = shown; };
  }
  void ResetGame() override {
    GameData::Unload();
    // The maps hook captures this fixture, so it must not stay installed after the fixture is
    // gone.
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
  // Keeps the last call per designation. The tests read it with at(), which throws for a
  // designation that was never sent, so a missing call fails as well.
  std::map<MapDesignation, bool> mapShows;
};

// A stored 0.5 hides its designation at scene start and again after every mission.
TEST_F(MapLegendTest, AStoredHiddenStateHidesAtStartAndAfterMissions) {
  KeyValueStore::Instance().SetFloat("HideMap_Garage", 0.5f);
  Button(MapDesignation::Garage);
  Button(MapDesignation::Taxi);
  GameObject::Create("Legend")->AddComponent<HideManager>();
  world.Step();
  EXPECT_FALSE(mapShows.at(MapDesignation::Garage));
  EXPECT_TRUE(mapShows.at(MapDesignation::Taxi));
  // Emptied so that the entry found below can only come from the update after the mission.
  mapShows.clear();
  GlobalEvents::OnMissionEnd(nullptr, MissionResult{});
  // Well past the millisecond the manager waits before it updates the buttons.
  world.StepSeconds(0.05f);
  EXPECT_FALSE(mapShows.at(MapDesignation::Garage));
}

// at once.
TEST_F(MapLegendTest, TwoQuickClicksChangeTheStateOnce) {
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
  // Long enough for the fade to end: alpha rests at 0.5, click is false again, and the third click
  // is accepted and stores 1.
  world.StepSeconds(0.5f);
  EXPECT_FLOAT_EQ(btn.canvasGroup->alpha, 0.5f);
  EXPECT_FALSE(btn.click);
  btn.OnPointerClick(data);
  EXPECT_FLOAT_EQ(KeyValueStore::Instance().GetFloat("HideMap_Police"), 1);
  EXPECT_TRUE(mapShows.at(MapDesignation::Police));
}

}  // namespace
