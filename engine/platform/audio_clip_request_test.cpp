/*
 * Checks the whole life of an audio clip request against real files in a temporary folder. One
 * table drives a good file, a corrupt one, an absent one and a foreign scheme through the same
 * steps: request, subscribe, advance the world one frame, then read the result.
 */
#include "engine/platform/audio_clip_request.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_test_support.h"
#include "engine/runtime/world.h"
#include "engine/testing/reset_fixture.h"

namespace engine {
namespace {

class AudioClipRequestTest : public testing::ResetFixture {
 protected:
  World world;
  testing::TempDir dir;
};

TEST_F(AudioClipRequestTest, AFileAnswersOnTheNextFrameWithItsClipAndAnythingElseFails) {
  testing::WriteToneWav(dir.Path() / "tune.wav", 16000);  // 2 s at 8 kHz
  std::ofstream(dir.Path() / "broken.wav") << "RIFF....WAVE but nothing";
  const std::string file = AudioClipRequest::FILE_SCHEME;
  struct Case {
    std::string uri;
    bool loads;
  };
  // Only the first address can load; the other three fail for different reasons but must look the
  // same to the caller: done, failed, with an error text and no clip.
  const Case cases[] = {{file + (dir.Path() / "tune.wav").string(), true},
                        {file + (dir.Path() / "broken.wav").string(), false},
                        {file + (dir.Path() / "absent.wav").string(), false},
                        {"https://example.org/tune.wav", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.uri);
    auto request = AudioClipRequest::GetAudioClip(c.uri, AudioType::WAV);
    int completions = 0;
    request->completed.Subscribe([&](AsyncOperation&) { ++completions; });
    // Nothing may be answered inside the call itself, or the listener attached just above would
    // miss its event.
    EXPECT_FALSE(request->isDone);
    EXPECT_EQ(request->audioType(), AudioType::WAV);
    EXPECT_TRUE(request->streaming());
    world.Step();
    EXPECT_TRUE(request->isDone);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(request->failed, !c.loads);
    EXPECT_EQ(request->error().empty(), c.loads);
    auto clip = request->TakeClip();
    ASSERT_EQ(clip != nullptr, c.loads);
    if (clip) {
      // The name is the file's stem, and 16000 samples at 8000 per second give a length of 2.
      EXPECT_EQ(clip->Name(), "tune");
      EXPECT_FLOAT_EQ(clip->length, 2.0f);
      EXPECT_EQ(clip->frequency, 8000);
      EXPECT_EQ(request->TakeClip(), nullptr);  // handed over once
    }
  }
}

}  // namespace
}  // namespace engine
