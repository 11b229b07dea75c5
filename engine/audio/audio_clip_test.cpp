/*
 * Encodes generated tones into a temporary folder with libsndfile, reads them back through
 * AudioClip and compares header values and samples. Tones makes the signal, Write encodes it, and
 * Rms gives the level by which lossy results are judged. A second test feeds in undecodable files
 * and then looks clips up by name through Resources, which needs the data path set first.
 */
#include "engine/audio/audio_clip.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <cmath>
#include <fstream>
#include <numbers>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/audio/register_audio.h"
#include "engine/log/debug.h"
#include "engine/reflect/type_registry.h"
#include "engine/runtime/application.h"
#include "engine/testing/reset_fixture.h"
#include "engine/testing/test_support.h"

namespace engine {
namespace {

constexpr int kRate = 44100;
constexpr int kFrames = kRate;  // one second

// A chord of three tones, well inside the codecs' band, as 16-bit values (exact in a 16-bit WAV).
std::vector<float> Tones(int channels) {
  std::vector<float> out(static_cast<std::size_t>(kFrames * channels));
  for (int i = 0; i < kFrames; ++i)
    for (int c = 0; c < channels; ++c) {
      const double t = static_cast<double>(i) / kRate;
      // The amplitudes add up to at most 0.5, so no sample clips. The second tone depends on the
      // channel (660 Hz in the first, 880 Hz in the second), so swapped channels would fail the
      // exact comparison.
      const double v = 0.3 * std::sin(2 * std::numbers::pi * 440 * t) + 0.2 * std::sin(2 * std::numbers::pi * (660 + 220 * c) * t);
      out[static_cast<std::size_t>(i * channels + c)] = static_cast<float>(std::round(v * 32767) / 32768);
    }
  return out;
}

bool Write(const std::filesystem::path& path, int format, const std::vector<float>& samples, int channels) {
  SF_INFO info{};
  info.samplerate = kRate;
  info.channels = channels;
  info.format = format;
  SNDFILE* f = sf_open(path.c_str(), SFM_WRITE, &info);
  if (!f) return false;
  // The count is in frames, not floats: 88200 stereo values are 44100 frames.
  sf_writef_float(f, samples.data(), static_cast<sf_count_t>(samples.size() / static_cast<std::size_t>(channels)));
  // Closing finishes the file on disk, so it has to happen before a clip opens the same path.
  sf_close(f);
  return true;
}

// Compares loudness rather than waveform, since a lossy codec changes single samples but keeps the
// level close. The vector must not be empty, or 0 / 0 gives NaN.
double Rms(const std::vector<float>& s) {
  double sum = 0;
  for (float v : s) sum += static_cast<double>(v) * v;
  return std::sqrt(sum / static_cast<double>(s.size()));
}

class AudioClipTest : public testing::ResetFixture {
 protected:
  void SetUp() override {
    ResetFixture::SetUp();
    RegisterAudioTypes(TypeRegistry::Global());
  }
  testing::TempDir dir;
};

// What this libsndfile writes: 16-bit WAV, Ogg Vorbis and MP3 (layer III) all decode again.
TEST_F(AudioClipTest, WrittenFilesDecodeToTheirLengthAndSamples) {
  struct Case {
    const char* file;
    int format;
    int channels;
    // True where the format is lossless and samples must match one for one; otherwise the levels
    // are compared.
    bool exact;
    float lengthSlack;  // seconds a lossy codec may add as padding
  };
  const Case cases[] = {
      {"tones.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 2, true, 0},
      {"tones.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 2, false, 0.001f},
      {"tones.mp3", SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, 1, false, 0.06f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const std::vector<float> written = Tones(c.channels);
    const auto path = dir.Path() / c.file;
    ASSERT_TRUE(Write(path, c.format, written, c.channels)) << sf_strerror(nullptr);
    std::string error;
    auto clip = AudioClip::FromFile(path, "tones", &error);
    ASSERT_NE(clip, nullptr) << error;
    EXPECT_EQ(clip->Name(), "tones");
    EXPECT_EQ(clip->File(), path);
    EXPECT_EQ(clip->frequency, kRate);
    EXPECT_EQ(clip->channels, c.channels);
    // The 1e-4 s tolerance is about 4 samples at 44100 Hz. With its slack, the MP3 may last up to
    // 1.0601 s.
    EXPECT_GE(clip->length, 1.0f - 1e-4f);
    EXPECT_LE(clip->length, 1.0f + c.lengthSlack + 1e-4f);

    // 7 lies outside the signal's range, so a value GetData failed to write would show up in the
    // comparison.
    std::vector<float> read(written.size(), 7.0f);
    ASSERT_TRUE(clip->GetData(read, 0));
    if (c.exact) {
      EXPECT_EQ(read, written);
    } else {
      EXPECT_NEAR(Rms(read), Rms(written), 0.05 * Rms(written));
    }
    // From an offset, and past the end the rest is silence.
    std::vector<float> tail(static_cast<std::size_t>(c.channels) * 200, 7.0f);
    // Starts 100 frames before the end and asks for 200, so the first half is sound and the second
    // half must be zeros.
    ASSERT_TRUE(clip->GetData(tail, clip->samples() - 100));
    EXPECT_EQ(tail.back(), 0.0f);
    if (c.exact) {
      // For the stereo WAV this is index 88200 - 200 = 88000, the first channel of frame 44000,
      // where the tail began.
      EXPECT_EQ(tail.front(), written[written.size() - static_cast<std::size_t>(c.channels) * 100]);
    }
  }
}

TEST_F(AudioClipTest, UnreadableFilesGiveNoClipAndTheReasonAndResourcesLogThemOnce) {
  // The text begins with the marker of a real Ogg page, so the file looks like Ogg at first and
  // has to fail further in. The next file has no bytes, and missing.mp3 is never created.
  std::ofstream(dir.Path() / "noise.ogg") << "OggS but nothing after it";
  std::ofstream(dir.Path() / "empty.wav");
  for (const char* name : {"noise.ogg", "empty.wav", "missing.mp3"}) {
    SCOPED_TRACE(name);
    std::string error;
    EXPECT_EQ(AudioClip::FromFile(dir.Path() / name, "x", &error), nullptr);
    EXPECT_FALSE(error.empty());
  }
  // A clip without a file has no samples to give.
  std::vector<float> data(4, 7.0f);
  EXPECT_FALSE(AudioClip::Create("made", 10, 1, 100)->GetData(data, 0));
  EXPECT_EQ(data[0], 7.0f);

  // A shipped clip is found by name under its file's extension; a damaged one is logged once.
  std::filesystem::create_directories(dir.Path() / "Resources" / "Music");
  ASSERT_TRUE(Write(dir.Path() / "Resources" / "Music" / "good.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, Tones(1), 1));
  std::ofstream(dir.Path() / "Resources" / "Music" / "bad.mp3") << "not a sound at all";
  Application::SetDataPath(dir.Path());
  // Capture starts before the first load, so the error from either attempt on the damaged file
  // would be counted.
  LogCapture log;
  AudioClip* good = Resources::Load<AudioClip>("Music/good");
  ASSERT_NE(good, nullptr);
  EXPECT_FLOAT_EQ(good->length, 1.0f);
  EXPECT_EQ(Resources::Load<AudioClip>("Music/bad"), nullptr);
  // The repeat is the point: it must fail again without adding a second error to the count below.
  EXPECT_EQ(Resources::Load<AudioClip>("Music/bad"), nullptr);
  EXPECT_EQ(log.Count(LogType::Error, "bad.mp3"), 1);
}

}  // namespace
}  // namespace engine
