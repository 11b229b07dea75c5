/*
 * Exercises the music library with real files: a test writes tones into the player's music folder,
 * touches MusicStorageProxy::Instance(), and runs requests as routines on another component while
 * it steps the world. Ask() carries this out for one request and hands back the clip that the
 * callback received. The order matters: files are written before the library is first used, and a
 * test that changes them later destroys the library and steps the world so that the next
 * Instance() starts afresh.
 */
#include "ui/music_storage_proxy.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_test_support.h"
#include "engine/audio/register_audio.h"
#include "engine/log/debug.h"
#include "engine/math/random.h"
#include "engine/object/game_object.h"
#include "engine/reflect/type_registry.h"
#include "engine/runtime/application.h"
#include "engine/runtime/world.h"
#include "engine/testing/reset_fixture.h"

namespace {

namespace fs = std::filesystem;
using engine::AudioClip;

// data is declared before world, so the world and its objects are destroyed while the temporary
// directory still exists. The caller belongs to the world and is only borrowed here.
class MusicStorageProxyTest : public engine::testing::ResetFixture {
 protected:
  void SetUp() override {
    ResetFixture::SetUp();
    engine::RegisterAudioTypes(engine::TypeRegistry::Global());
    // Without shipped tracks unless a test puts the real data back.
    engine::Application::SetDataPath(data.Path());
  }
  fs::path Music() const { return store.Path() / MusicStorageProxy::USER_MUSIC_PRESISTENT_DATA_FOLDER_PATH; }
  // One writer serves every extension, so the name decides how the library lists a file while the
  // content stays a tone. Passing 0 frames gives a file without any sound.
  void Tone(const std::string& relative, int frames = 800) { engine::testing::WriteToneWav(Music() / relative, frames); }

  // Runs one request on a component of its own until it has answered.
  AudioClip* Ask(std::vector<std::string> exclude = {}) {
    if (!caller) caller = &engine::GameObject::Create("Radio")->AddComponent<engine::Behaviour>();
    // A null clip is a valid answer, so the count, not the pointer, tells whether the request has
    // answered.
    int answers = 0;
    AudioClip* got = nullptr;
    caller->StartRoutine(MusicStorageProxy::Instance()->LoadNextRandomClip(
        [&](AudioClip* clip) {
          ++answers;
          got = clip;
        },
        std::move(exclude)));
    // Stops at the first answer and gives up after ten steps, so a request that stays silent fails
    // the check below instead of hanging the test.
    for (int i = 0; i < 10 && answers == 0; ++i) world.Step();
    EXPECT_EQ(answers, 1);
    return got;
  }
  static std::string NameOf(const AudioClip* clip) { return clip ? clip->Name() : "(none)"; }

  engine::testing::TempDir data;
  engine::World world;
  engine::Behaviour* caller = nullptr;
};

TEST_F(MusicStorageProxyTest, ListsThePlayersMusicFilesByExtensionInAnyCaseThenTheShippedTracks) {
  Tone("Loud.MP3");
  Tone("albums/old/Slow.wave");
  Tone("b.ogg");
  Tone("notes.txt");
  Tone("lossless.flac");
  // The fixture points the data path at an empty directory, so the real one has to be back before
  // the first Instance() call.
  engine::Application::SetDataPath(engine::testing::DataPath());
  MusicStorageProxy* library = MusicStorageProxy::Instance();
  ASSERT_NE(library, nullptr);
  EXPECT_EQ(library->gameObject().Name(), "MusicStorageProxy");
  EXPECT_EQ(MusicStorageProxy::Instance(), library);
  std::vector<std::string> names;
  for (auto& e : library->musicStorageEntities) {
    names.push_back(e.GetClipName());
    EXPECT_NE(e.isPersistentDataFile(), e.isResourcesAsset());
    EXPECT_EQ(e.cachedAudioClip, nullptr);  // nothing loaded yet
  }
  // The expected order of the player's files is byte order, capitals before small letters;
  // notes.txt and lossless.flac are left out.
  EXPECT_EQ(names, (std::vector<std::string>{"Loud", "Slow", "b", "city_cruise", "night_drive", "sunny_road"}));
  EXPECT_EQ(library->musicStorageEntities[3].resourcesName, "Music/city_cruise");
  EXPECT_EQ(MusicStorageProxy::AudioTypeOf("Loud.MP3"), engine::AudioType::MPEG);
  EXPECT_EQ(MusicStorageProxy::AudioTypeOf("x.Wave"), engine::AudioType::WAV);
  EXPECT_EQ(MusicStorageProxy::AudioTypeOf("x.flac"), std::nullopt);

  // A shipped track loads from the resources and carries its track name.
  AudioClip* shipped = Ask({"Loud", "Slow", "b", "night_drive", "sunny_road"});
  // Five of the six names are excluded, so the random choice has one possible outcome.
  ASSERT_NE(shipped, nullptr);
  EXPECT_EQ(shipped->Name(), "city_cruise");
  EXPECT_GT(shipped->length, 10.0f);
}

// Once nothing escapes the exclusions, the whole list is open again. This depends on the entries
// and not on comparing counts: the single name "same" covers both files in the last case, so one
// exclusion already rules out two entries.
TEST_F(MusicStorageProxyTest, ExclusionsCountOnlyWhileSomeEntryEscapesThem) {
  struct Case {
    const char* name;
    std::vector<std::string> files;
    std::vector<std::string> exclude;
    std::set<std::string> allowed;
  };
  const Case cases[] = {
      {"one entry, its name excluded", {"only.wav"}, {"only"}, {"only"}},
      {"three entries, two excluded", {"a.wav", "b.wav", "c.wav"}, {"a", "c"}, {"b"}},
      {"as many exclusions as entries", {"a.wav", "b.wav"}, {"a", "b"}, {"a", "b"}},
      {"two files of one name, both excluded", {"x/same.wav", "y/same.wav"}, {"same"}, {"same"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(Music());
    for (auto& f : c.files) Tone(f);
    // The library made for the previous case would still hold its entries; the step lets the
    // destruction take effect before Ask() requests a new one.
    if (auto* old = MusicStorageProxy::Instance()) engine::Destroy(&old->gameObject());
    world.Step();
    // The choice is random, so several requests are made per case.
    for (int i = 0; i < 8; ++i) EXPECT_TRUE(c.allowed.count(NameOf(Ask(c.exclude)))) << NameOf(Ask(c.exclude));
  }
}

// The song is presentation: choosing one leaves the gameplay stream (traffic, missions) where it was.
TEST_F(MusicStorageProxyTest, ChoosingASongDrawsNothingFromTheGameplayStream) {
  for (auto* f : {"a.wav", "b.wav", "c.wav"}) Tone(f);
  std::set<std::string> heard;
  for (int i = 0; i < 12; ++i) {
    // Taken anew on each pass, so the comparison spans the request and the world steps that Ask()
    // runs.
    const engine::Random::State before = engine::Random::state();
    heard.insert(NameOf(Ask()));
    EXPECT_EQ(engine::Random::state(), before);
  }
  // More than one name shows that the choice really varies, which a fixed pick would not.
  EXPECT_GT(heard.size(), 1u);
}

TEST_F(MusicStorageProxyTest, ATrackLoadsOnceAndFilesThatGiveNoSoundAreDropped) {
  Tone("song.wav");
  Tone("silent.wav", 0);
  std::ofstream(Music() / "broken.ogg") << "not a sound at all";
  engine::LogCapture log;
  MusicStorageProxy* library = MusicStorageProxy::Instance();
  // All three are listed, because a bad file is only found out when it is loaded.
  ASSERT_EQ(library->musicStorageEntities.size(), 3u);

  // The bad two answer none once each and leave; the good one is loaded once and then reused.
  std::vector<std::string> answers;
  AudioClip* song = nullptr;
  for (int i = 0; i < 12; ++i) {
    AudioClip* clip = Ask();
    answers.push_back(NameOf(clip));
    if (clip) {
      if (song) {
        // The same pointer means that the clip was reused rather than loaded again.
        EXPECT_EQ(clip, song);
      }
      song = clip;
    }
  }
  EXPECT_EQ(std::count(answers.begin(), answers.end(), "(none)"), 2);
  EXPECT_EQ(std::count(answers.begin(), answers.end(), "song"), 10);
  ASSERT_EQ(library->musicStorageEntities.size(), 1u);
  EXPECT_EQ(library->musicStorageEntities[0].cachedAudioClip, song);
  const std::string address = "file://" + (Music() / "song.wav").string();
  EXPECT_EQ(log.Count("Trying to load audio from " + address), 1);
  EXPECT_EQ(log.Count(engine::LogType::Error, "Failed to load audio file from file://" + (Music() / "broken.ogg").string() + "\n"), 1);
  EXPECT_EQ(log.Count(engine::LogType::Error, "silent"), 0);  // a clip of no length leaves silently
}

TEST_F(MusicStorageProxyTest, AnEmptyLibraryAnswersNoneAndADisabledOneAbandonsItsLoads) {
  EXPECT_TRUE(MusicStorageProxy::Instance()->isEmpty());
  EXPECT_TRUE(fs::is_directory(Music()));  // made for the player to fill
  EXPECT_EQ(Ask(), nullptr);

  Tone("song.wav");
  engine::Destroy(&MusicStorageProxy::Instance()->gameObject());
  world.Step();
  MusicStorageProxy* library = MusicStorageProxy::Instance();
  ASSERT_FALSE(library->isEmpty());
  // Ask() insists on one answer, so this request, which must get none, runs on a component of its
  // own. That component stays enabled, so the silence comes from the library.
  auto& radio = engine::GameObject::Create("Radio")->AddComponent<engine::Behaviour>();
  int answers = 0;
  radio.StartRoutine(library->LoadNextRandomClip([&](AudioClip*) { ++answers; }, {}));
  world.Step();  // the load is under way
  library->SetEnabled(false);
  // Gives a late answer time to arrive before the count is checked.
  world.StepFrames(5);
  EXPECT_EQ(answers, 0);
  EXPECT_TRUE(library->isEmpty());
}

}  // namespace
