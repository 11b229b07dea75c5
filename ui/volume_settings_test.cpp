/*
 * Checks the default music and sound volumes and that written values outlive a closed store.
 */
#include <gtest/gtest.h>

#include "engine/store/key_value_store.h"
#include "engine/testing/reset_fixture.h"
#include "ui/music_volume_settings.h"
#include "ui/sounds_volume_settings.h"

namespace {

using engine::KeyValueStore;

using VolumeSettingsTest = engine::testing::ResetFixture;

TEST_F(VolumeSettingsTest, DefaultsThenWrittenValuesSurviveARestart) {
  EXPECT_EQ(MusicVolumeSettings::Volume(), 0.5f);
  EXPECT_EQ(SoundsVolumeSettings::Volume(), 1.0f);
  MusicVolumeSettings::SetVolume(0.25f);
  SoundsVolumeSettings::SetVolume(0.0f);
  EXPECT_EQ(MusicVolumeSettings::Volume(), 0.25f);
  // The reads below can no longer rely on the store instance that took the writes.
  CloseStore();  // the application restarts
  EXPECT_EQ(MusicVolumeSettings::Volume(), 0.25f);
  // Zero is a stored value like any other and must not fall back to the default of 1.
  EXPECT_EQ(SoundsVolumeSettings::Volume(), 0.0f);
  EXPECT_EQ(KeyValueStore::Instance().GetFloat("music_volume"), 0.25f);
}

}  // namespace
