/*
 * Runs the mixer from the test data, Audio/MainMixer, through group lookup, parameter values and
 * unknown names. Loaders, types and the data path are set up before the mixer is loaded. Resources
 * are unloaded around each test, so an override or snapshot set in one does not reach the next.
 */
#include "engine/audio/audio_mixer.h"

#include <gtest/gtest.h>

#include "engine/assets/resources.h"
#include "engine/audio/audio_mixer_group.h"
#include "engine/audio/audio_mixer_snapshot.h"
#include "engine/audio/register_audio.h"
#include "engine/reflect/type_registry.h"
#include "engine/runtime/application.h"
#include "engine/testing/test_support.h"

namespace engine {
namespace {

class AudioMixerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterAssetLoaders();
    RegisterAudioTypes(TypeRegistry::Global());
    Application::SetDataPath(testing::DataPath());
    Resources::UnloadAll();
    mixer = Resources::Load<AudioMixer>("Audio/MainMixer");
    ASSERT_NE(mixer, nullptr);
  }
  void TearDown() override { Resources::UnloadAll(); }
  // Borrowed from Resources; the tests never delete it, and it must not be used after TearDown
  // unloads everything.
  AudioMixer* mixer = nullptr;
};

TEST_F(AudioMixerTest, GroupsAndSnapshotsAreSharedAssetsOfTheirMixer) {
  AudioMixerGroup* fx = mixer->FindGroup("FX");
  ASSERT_NE(fx, nullptr);
  // Compares pointers: both routes must lead to the same object, not to two equal copies.
  EXPECT_EQ(fx, Resources::Load<AudioMixerGroup>("Audio/MainMixer/FX"));
  EXPECT_EQ(fx->audioMixer(), mixer);
  EXPECT_EQ(fx->GroupName(), "FX");
  EXPECT_EQ(mixer->FindGroup("Nope"), nullptr);
  EXPECT_EQ(Resources::Load<AudioMixerGroup>("Audio/MainMixer/Nope"), nullptr);
  EXPECT_EQ(Resources::Load<AudioMixerGroup>("Audio/NoMixer/FX"), nullptr);
  // The count depends on the data file: adding or renaming a group with "Car" in its name changes
  // it.
  EXPECT_EQ(mixer->FindMatchingGroups("Car").size(), 3u);
  EXPECT_EQ(mixer->FindMatchingGroups("").size(), mixer->groups.size());
}

TEST_F(AudioMixerTest, ExposedParametersFollowOverridesThenSnapshotThenAuthoredValue) {
  float v = -1;
  ASSERT_TRUE(mixer->GetFloat("sounds_volume", v));
  EXPECT_FLOAT_EQ(v, 0);
  EXPECT_EQ(mixer->CurrentSnapshot(), "Default");
  mixer->FindSnapshot("Muted")->TransitionTo(0.5f);
  EXPECT_EQ(mixer->CurrentSnapshot(), "Muted");
  ASSERT_TRUE(mixer->GetFloat("sounds_volume", v));
  // Read straight after a transition of 0.5, so this also shows that the value jumps without
  // waiting.
  EXPECT_FLOAT_EQ(v, -80);
  ASSERT_TRUE(mixer->SetFloat("sounds_volume", -6));
  ASSERT_TRUE(mixer->GetFloat("sounds_volume", v));
  EXPECT_FLOAT_EQ(v, -6);
  ASSERT_TRUE(mixer->ClearFloat("sounds_volume"));
  ASSERT_TRUE(mixer->GetFloat("sounds_volume", v));
  EXPECT_FLOAT_EQ(v, -80);
  // Muted is still the current snapshot here.
  ASSERT_TRUE(mixer->GetFloat("car_sub_lowpass", v));
  EXPECT_FLOAT_EQ(v, 1600);  // not in the snapshot: authored value
}

TEST_F(AudioMixerTest, UnknownParameterIsRefusedAndLeavesTheValue) {
  float v = 42;
  EXPECT_FALSE(mixer->SetFloat("not_exposed", 1));
  EXPECT_FALSE(mixer->GetFloat("not_exposed", v));
  // The starting 42 must survive, as a refused GetFloat does not write to its output.
  EXPECT_FLOAT_EQ(v, 42);
  mixer->TransitionToSnapshot("NoSuchSnapshot", 0);
  EXPECT_EQ(mixer->CurrentSnapshot(), "Default");
}

}  // namespace
}  // namespace engine
