/*
 * Steps a World by fixed frames of 1/60 s and compares each source's position, flags and volume
 * with values worked out by hand. The fixture registers the loaders, makes clips of a chosen
 * length in code and empties Resources around each test. Other tests load clip metadata and scene
 * fields through Resources, and count log lines where input is missing or malformed.
 */
#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>

#include "engine/assets/resources.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/register_audio.h"
#include "engine/log/debug.h"
#include "engine/reflect/json_fields.h"
#include "engine/reflect/type_registry.h"
#include "engine/runtime/application.h"
#include "engine/runtime/time.h"
#include "engine/runtime/world.h"
#include "engine/testing/test_support.h"

namespace engine {
namespace {

class AudioSourceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterAssetLoaders();
    RegisterAudioTypes(TypeRegistry::Global());
    Application::SetDataPath(testing::DataPath());
    Resources::UnloadAll();
  }
  // Puts the data path back for the next test, since one test points it at a temporary directory.
  void TearDown() override {
    Application::SetDataPath(testing::DataPath());
    Resources::UnloadAll();
  }
  // A clip of exactly `length` seconds, made in code.
  AudioClip* Clip(float length) {
    // At 1000 samples a second, 0.5 s becomes 500 samples in one channel.
    auto clip = AudioClip::Create("test_clip", static_cast<int>(length * 1000), 1, 1000);
    // Taken before the move below, which leaves the unique_ptr empty.
    AudioClip* raw = clip.get();
    Resources::Add(typeid(AudioClip), "test_clip_" + std::to_string(length), std::move(clip));
    return raw;
  }
  AudioSource& Source(AudioClip* clip) {
    auto& s = GameObject::Create("Speaker")->AddComponent<AudioSource>();
    // Playback then starts only where a test asks for it.
    s.playOnAwake = false;
    s.clip = clip;
    return s;
  }
};

TEST_F(AudioSourceTest, ShippedClipMetadataLoadsByName) {
  AudioClip* clip = Resources::Load<AudioClip>("refuel");
  ASSERT_NE(clip, nullptr);
  EXPECT_FLOAT_EQ(clip->length, 2.5f);
  EXPECT_EQ(clip->channels, 2);
  EXPECT_EQ(clip->frequency, 44100);
  // Samples are counted per channel: 2.5 s * 44100 = 110250, not doubled for stereo.
  EXPECT_EQ(clip->samples(), 110250);
  EXPECT_EQ(Resources::Load<AudioClip>("no_such_clip"), nullptr);
}

TEST_F(AudioSourceTest, MalformedClipFileIsLoggedOnceAndNotLoaded) {
  testing::TempDir dir;
  // Cut off after the key, so parsing fails; the negative length below is valid JSON and is
  // refused for its value.
  dir.Write("audio/broken.json", "{\"length\": ");
  dir.Write("audio/negative.json", "{\"length\": -1}");
  Application::SetDataPath(dir.Path());
  LogCapture log;
  EXPECT_EQ(Resources::Load<AudioClip>("broken"), nullptr);
  EXPECT_EQ(Resources::Load<AudioClip>("broken"), nullptr);
  EXPECT_EQ(Resources::Load<AudioClip>("negative"), nullptr);
  // Two loads of the broken clip leave a single line.
  EXPECT_EQ(log.Count(LogType::Error, "broken.json"), 1);
  EXPECT_EQ(log.Count(LogType::Error, "negative.json"), 1);
}

TEST_F(AudioSourceTest, PlaybackAdvancesWithGameTimeAndPitchAndStopsAtTheClipEnd) {
  World world;  // frames of 1/60 s
  AudioSource& s = Source(Clip(1.0f));
  s.pitch = 2;
  s.Play();
  EXPECT_TRUE(s.isPlaying());
  world.StepFrames(15);  // 0.25 s at pitch 2
  EXPECT_NEAR(s.time(), 0.5f, 1e-3);
  Time::SetTimeScale(0);
  world.StepFrames(30);
  EXPECT_NEAR(s.time(), 0.5f, 1e-3);  // game time stands still
  Time::SetTimeScale(1);
  // 16 frames at pitch 2 add 0.533 s to 0.5 and pass the 1 s end; 15 would land right on it, where
  // rounding decides.
  world.StepFrames(16);
  EXPECT_FALSE(s.isPlaying());
  EXPECT_FLOAT_EQ(s.time(), 0);
}

TEST_F(AudioSourceTest, LoopingSourceWrapsAndPauseHolds) {
  World world;
  AudioSource& s = Source(Clip(0.5f));
  s.loop = true;
  s.Play();
  world.StepFrames(42);  // 0.7 s
  EXPECT_TRUE(s.isPlaying());
  // 0.7 s played less one 0.5 s round leaves 0.2.
  EXPECT_NEAR(s.time(), 0.2f, 1e-3);
  s.Pause();
  EXPECT_FALSE(s.isPlaying());
  world.StepFrames(30);
  EXPECT_NEAR(s.time(), 0.2f, 1e-3);
  s.UnPause();
  EXPECT_TRUE(s.isPlaying());
  s.Stop();
  EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioSourceTest, PlayResumesAPausedClipButRestartsAnotherOrAStoppedOne) {
  World world;
  AudioClip* first = Clip(2.0f);
  AudioClip* second = Clip(3.0f);
  struct Case {
    const char* name;
    bool stop;
    AudioClip* next;
    float expected;
  };
  // Each case takes a new source to 0.5 s and pauses it; only the same clip, not stopped, keeps
  // that position on the second Play.
  for (const Case& c : {Case{"same clip", false, first, 0.5f}, Case{"another clip", false, second, 0},
                        Case{"stopped", true, first, 0}}) {
    SCOPED_TRACE(c.name);
    AudioSource& s = Source(first);
    s.Play();
    world.StepFrames(30);
    s.Pause();
    if (c.stop) s.Stop();
    world.StepFrames(30);
    // Swapped while paused, so Play has to compare it with the clip it started earlier.
    s.clip = c.next;
    s.Play();
    EXPECT_TRUE(s.isPlaying());
    EXPECT_NEAR(s.time(), c.expected, 1e-3);
  }
}

TEST_F(AudioSourceTest, ListenerPauseAndVolumeSpareSourcesThatIgnoreThem) {
  World world;
  AudioSource& game = Source(Clip(5.0f));
  AudioSource& gui = Source(Clip(5.0f));
  gui.ignoreListenerPause = true;
  gui.ignoreListenerVolume = true;
  game.volume = gui.volume = 0.5f;
  game.Play();
  gui.Play();
  AudioListener::SetPause(true);
  AudioListener::SetVolume(0.2f);
  Time::SetTimeScale(0);  // the game's pause
  world.StepFrames(60);
  // The listener's pause and the zero time scale each suffice to hold this source.
  EXPECT_FLOAT_EQ(game.time(), 0);
  // 60 unscaled frames make 1 s.
  EXPECT_NEAR(gui.time(), 1.0f, 1e-3);  // interface sounds run on unscaled time
  // 0.5 of its own volume times the listener's 0.2.
  EXPECT_FLOAT_EQ(game.EffectiveVolume(), 0.1f);
  EXPECT_FLOAT_EQ(gui.EffectiveVolume(), 0.5f);
  gui.mute = true;
  EXPECT_FLOAT_EQ(gui.EffectiveVolume(), 0);
}

TEST_F(AudioSourceTest, OneShotsOverlapAndEndWithTheirClips) {
  World world;
  // With no main clip, isPlaying depends on the one-shots alone.
  AudioSource& s = Source(nullptr);
  s.PlayOneShot(Clip(0.1f), 0.7f);
  s.PlayOneShot(Clip(0.5f));
  ASSERT_EQ(s.OneShots().size(), 2u);
  EXPECT_FLOAT_EQ(s.OneShots()[0].volumeScale, 0.7f);
  EXPECT_TRUE(s.isPlaying());
  // 12 frames are 0.2 s: the 0.1 s shot has ended and the 0.5 s one goes on. The next 24 bring it
  // to 0.6 s.
  world.StepFrames(12);
  EXPECT_EQ(s.OneShots().size(), 1u);
  world.StepFrames(24);
  EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioSourceTest, MissingClipIsSilentWithOneLogLine) {
  World world;
  AudioSource& s = Source(nullptr);
  LogCapture log;
  s.Play();
  s.Play();
  s.PlayOneShot(nullptr);
  EXPECT_FALSE(s.isPlaying());
  // Play and PlayOneShot share the source's logged flag, so three refused calls give one line.
  EXPECT_EQ(log.Count("no clip to play"), 1);
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsWhenEnabledAndDisablingStops) {
  World world;
  GameObject* go = GameObject::Create("Speaker");
  // Inactive while the component is added, so the clip is in place by the time OnEnable looks at
  // it.
  go->SetActive(false);
  auto& s = go->AddComponent<AudioSource>();
  s.clip = Clip(2.0f);
  go->SetActive(true);
  EXPECT_TRUE(s.isPlaying());
  go->SetActive(false);
  EXPECT_FALSE(s.isPlaying());
  LogCapture log;
  // The clip is still set; this call is refused because the object is inactive.
  s.Play();
  EXPECT_FALSE(s.isPlaying());
  EXPECT_EQ(log.Count("disabled audio source"), 1);
}

TEST_F(AudioSourceTest, PlayDelayedWaitsBeforeTheClipRuns) {
  World world;
  AudioSource& s = Source(Clip(1.0f));
  s.PlayDelayed(0.5f);
  world.StepFrames(30);
  // Waiting out the delay counts as playing, though the position is still 0.
  EXPECT_TRUE(s.isPlaying());
  EXPECT_NEAR(s.time(), 0, 1e-3);
  world.StepFrames(30);
  EXPECT_NEAR(s.time(), 0.5f, 1e-3);
}

TEST_F(AudioSourceTest, SceneFieldsNameClipsAndGroupsByAsset) {
  World world;
  // The group's name splits at its last slash into the mixer "Audio/MainMixer" and the group "FX".
  Json json = ParseJson(R"({"clip": "button_click", "outputAudioMixerGroup": "Audio/MainMixer/FX",
                            "volume": 0.4, "loop": true, "dopplerLevel": 0})");
  AudioSource& s = Source(nullptr);
  ReadContext ctx;
  // References are to be resolved during the read, as the pointers are checked right after it.
  ctx.deferReferences = false;
  ASSERT_TRUE(ReadRecord(json, s, ctx));
  ASSERT_NE(s.clip, nullptr);
  EXPECT_FLOAT_EQ(s.clip->length, 0.12f);
  ASSERT_NE(s.outputAudioMixerGroup, nullptr);
  EXPECT_FLOAT_EQ(s.volume, 0.4f);
  EXPECT_TRUE(s.loop);
  EXPECT_FLOAT_EQ(s.dopplerLevel, 0);
}

}  // namespace
}  // namespace engine
