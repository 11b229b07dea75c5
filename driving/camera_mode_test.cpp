/*
 * Sends every mode through its name and back, then tries other spellings and texts that must be
 * refused.
 */
#include "driving/camera_mode.h"

#include <gtest/gtest.h>

namespace {

TEST(CameraModeTest, NamesReadBackIgnoringCaseAndAnythingElseIsRefused) {
  for (int i = 0; i < CAMERA_MODE_COUNT; ++i) {
    const auto mode = static_cast<CameraMode>(i);
    // Starts as ORBIT, so for the six other modes an unwritten result would show.
    CameraMode read = CameraMode::ORBIT;
    EXPECT_TRUE(TryParseCameraMode(CameraModeName(mode), read)) << i;
    EXPECT_EQ(read, mode);
  }
  const struct {
    const char* text;
    bool ok;
    CameraMode mode;
  } cases[] = {{"fps", true, CameraMode::FPS}, {"Cinematic", true, CameraMode::CINEMATIC}, {"", false, CameraMode::TOP},
               {"TPS ", false, CameraMode::TOP}, {"Hover", false, CameraMode::TOP}, {"1", false, CameraMode::TOP},
               {"TOPS", false, CameraMode::TOP}};
  for (const auto& c : cases) {
    // The refused cases expect TOP again, which shows that a failed read leaves the value alone.
    CameraMode read = CameraMode::TOP;
    EXPECT_EQ(TryParseCameraMode(c.text, read), c.ok) << c.text;
    EXPECT_EQ(read, c.mode) << c.text;
  }
  EXPECT_STREQ(CameraModeName(static_cast<CameraMode>(42)), "TPS");
}

}  // namespace
