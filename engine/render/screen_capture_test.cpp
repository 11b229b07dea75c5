/*
 * Queues one capture in a fresh world and steps it twice, checking the file, the callback count,
 * the size and the colour.
 */
#include "engine/render/screen_capture.h"

#include "engine/render/camera.h"
#include "engine/render/image_codec.h"
#include "engine/render/render_test_support.h"
#include "engine/render/screen.h"

namespace engine {
namespace {

class ScreenCaptureTest : public RenderTest {};

TEST_F(ScreenCaptureTest, TheFileIsWrittenAtTheFramesEndInTheClearColourThenTheCallbackRuns) {
  World world;
  Screen::SetResolution(64, 32);
  GameObject* object = GameObject::Create("Camera");
  object->SetTag("MainCamera");
  // Alpha 0 here against 1 in the decoded pixel below shows that the picture is made opaque.
  object->AddComponent<Camera>().backgroundColor = Color(1, 0, 0, 0);
  // Nothing in the test makes the shots folder, so the capture has to.
  const auto file = dir_.Path() / "shots" / "screen.png";
  int calls = 0;
  bool existed = false;
  ScreenCapture::CaptureScreenshot(file, [&](bool written) {
    ++calls;
    existed = written && std::filesystem::exists(file);
  });
  EXPECT_FALSE(std::filesystem::exists(file));
  world.Step();
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(existed);
  DecodedImage image;
  ASSERT_TRUE(ImageCodec::DecodeFile(file, image));
  EXPECT_EQ(image.width, 64);
  EXPECT_EQ(image.height, 32);
  EXPECT_EQ(image.pixels[0], Color(1, 0, 0, 1));
  // The request was used up by the first step, so a second one must not call back again.
  world.Step();
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace engine
