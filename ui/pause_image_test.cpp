#include "ui/pause_image.h"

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
class PauseImageTest : public engine::testing::ResetFixture {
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

// The background is the camera's picture at a fifteenth of the screen, made once per process.
TEST_F(PauseImageTest, ThePauseBackgroundIsAFifteenthOfTheScreen) {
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
