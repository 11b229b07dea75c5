#include <gtest/gtest.h>

#include "engine/store/key_value_store.h"
#include "engine/testing/test_support.h"
#include "ui/music_volume_settings.h"
#include "ui/sounds_volume_settings.h"

namespace {

using engine::KeyValueStore;

TEST(VolumeSettingsTest, DefaultsThenWrittenValuesSurviveARestart) {
  engine::testing::TempDir dir;
  KeyValueStore::SetDefaultFolder(dir.Path());
  KeyValueStore::CloseInstance();
  EXPECT_EQ(MusicVolumeSettings::Volume(), 0.5f);
  EXPECT_EQ(SoundsVolumeSettings::Volume(), 1.0f);
  MusicVolumeSettings::SetVolume(0.25f);
  SoundsVolumeSettings::SetVolume(0.0f);
  EXPECT_EQ(MusicVolumeSettings::Volume(), 0.25f);
  KeyValueStore::CloseInstance();  // the application restarts
  EXPECT_EQ(MusicVolumeSettings::Volume(), 0.25f);
  EXPECT_EQ(SoundsVolumeSettings::Volume(), 0.0f);
  EXPECT_EQ(KeyValueStore::Instance().GetFloat("music_volume"), 0.25f);
  KeyValueStore::CloseInstance();
  KeyValueStore::SetDefaultFolder({});
}

}  // namespace
