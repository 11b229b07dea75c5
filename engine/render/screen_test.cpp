/*
 * Checks that the current world's size, modes and applied mode can be set, that a camera follows
 * the size, and that another world starts with the defaults.
 */
#include "engine/render/screen.h"

#include "engine/log/debug.h"
#include "engine/render/camera.h"
#include "engine/render/render_test_support.h"

namespace engine {
namespace {

class ScreenTest : public RenderTest {};

TEST_F(ScreenTest, EachWorldHasItsOwnSizeAndCamerasFollowIt) {
  EXPECT_EQ(Screen::width(), 1920);
  EXPECT_EQ(Screen::height(), 1080);
  Camera& cam = GameObject::Create("Cam")->AddComponent<Camera>();
  Screen::SetResolution(800, 600);
  EXPECT_EQ(Screen::width(), 800);
  EXPECT_EQ(cam.pixelWidth(), 800);
  EXPECT_FLOAT_EQ(cam.aspect(), 800.0f / 600.0f);
  cam.SetPixelSize(100, 50);  // a size of its own wins
  EXPECT_EQ(cam.pixelHeight(), 50);

  LogCapture log;
  // One side below 1 is enough to refuse the whole call, so the width stays 800.
  Screen::SetResolution(0, 600);
  EXPECT_EQ(Screen::width(), 800);
  EXPECT_TRUE(log.Contains("refused"));
  {
    World other;
    EXPECT_EQ(Screen::width(), 1920);
  }
}

// The device's modes are a list a run sets; the applied mode carries its refresh rate.
TEST_F(ScreenTest, ReportsItsModesAndTheAppliedOne) {
  // The default list ends with the default size, so both calls give 1920 x 1080 at 60.
  EXPECT_EQ(Screen::resolutions().back(), (Resolution{1920, 1080, 60}));
  EXPECT_EQ(Screen::currentResolution(), Screen::resolutions().back());
  Screen::SetResolutions({{640, 480, 50}, {1024, 768, 75}});
  EXPECT_EQ(Screen::resolutions(), (std::vector<Resolution>{{640, 480, 50}, {1024, 768, 75}}));
  Screen::SetResolution(1024, 768, 75);
  EXPECT_EQ(Screen::currentResolution(), (Resolution{1024, 768, 75}));
  World other;
  // The new world is current and has its own three default modes, not the two set above.
  EXPECT_EQ(Screen::resolutions().size(), 3u);
}

}  // namespace
}  // namespace engine
