/*
 * Damages a valid record with a few random character edits, 3000 times over, and gives each result
 * to TuningState::FromJson. A refused text is skipped; one that reads must write a text that reads
 * again and then writes out identically. The generator's seed is fixed, so a failing text comes
 * back on the next run.
 */
#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>

#include "car_model/tuning_state.h"
#include "engine/log/debug.h"

namespace {

std::string SampleRecord() {
  TuningState s;
  s.carNumber = "A 123 BC";
  s.wheelDiscSizes = {0.5f, 0.25f, 1};
  s.textDecals = LimitedList<TextDecalData>({}, 5);
  s.imageDecals = LimitedList<ImageDecalData>({}, 25);
  DecalData base(3, {0.1f, 0.2f, 0.3f}, {0, 0, 0, 1}, {1, 0, 0, 1}, 30, {1, 1, 1}, false, 2);
  s.textDecals.Add(TextDecalData(base, "héllo", 1));
  s.imageDecals.Add(ImageDecalData(base, 4));
  s.turboTear = 3;
  return s.Serialize();
}

// Records from saves and peers: whatever the text, reading never crashes, and a record that reads
// writes back a text that reads to the same record.
TEST(TuningStateFuzzTest, MutatedRecordsNeverCrashAndWhatReadsWritesBackTheSame) {
  const std::string sample = SampleRecord();
  // JSON punctuation, digits, the letters of true, false and null, and the two bytes of é, drawn
  // one at a time, so broken UTF-8 turns up too.
  const std::string alphabet = "{}[]\":,.-+eE0123456789 truefalsnl\\u\xc3\xa9x";
  std::mt19937 rng(12345);
  engine::LogCapture log;
  int parsed = 0;
  for (int round = 0; round < 3000; ++round) {
    std::string text = sample;
    const int edits = 1 + static_cast<int>(rng() % 4);
    for (int e = 0; e < edits && !text.empty(); ++e) {
      std::size_t at = rng() % text.size();
      char c = alphabet[rng() % alphabet.size()];
      switch (rng() % 3) {
        case 0: text[at] = c; break;
        case 1: text.insert(text.begin() + static_cast<std::ptrdiff_t>(at), c); break;
        // erase stops at the end of the string, so a count past it is harmless.
        default: text.erase(at, 1 + rng() % 8); break;
      }
    }
    std::optional<TuningState> state = TuningState::FromJson(text);
    if (!state) continue;
    ++parsed;
    const std::string written = state->Serialize();
    std::optional<TuningState> again = TuningState::FromJson(written);
    ASSERT_TRUE(again) << text;
    EXPECT_EQ(again->Serialize(), written) << text;
    EXPECT_LE(state->textDecals.Count(), 5);
    EXPECT_LE(state->imageDecals.Count(), 25);
  }
  // Without this the test would pass even if every text were refused.
  EXPECT_GT(parsed, 0);
}

}  // namespace
