/*
 * Holds ParseJson to the library's own parser and the append functions to DumpJson, over
 * pseudo-random input, and pins down the nesting limit with its log line. The generators have
 * fixed seeds, so each run sees the same inputs and a failure can be repeated.
 */
#include "engine/reflect/json.h"

#include <gtest/gtest.h>

#include <bit>
#include <random>
#include <string>

#include "engine/log/debug.h"

namespace engine {
namespace {

std::string Nested(std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); }

TEST(Json, NestingBeyondTheLimitIsRefusedWithALogLine) {
  LogCapture log;
  // Exactly the limit still parses and logs nothing; the loop below starts one level deeper.
  EXPECT_FALSE(ParseJson(Nested(kMaxJsonDepth)).is_discarded());
  EXPECT_EQ(log.Count(LogType::Error), 0);
  for (std::size_t depth : {kMaxJsonDepth + 1, std::size_t{50000}}) {
    log.Clear();
    EXPECT_TRUE(ParseJson(Nested(depth)).is_discarded());
    EXPECT_EQ(log.Count(LogType::Error, "nested deeper than 512 levels"), 1);
  }
  log.Clear();
  // This text is malformed as well, for want of closing brackets, yet the depth must be what gets
  // logged.
  EXPECT_TRUE(ParseJson(std::string(100000, '[')).is_discarded());  // deep and cut off
  EXPECT_EQ(log.Count(LogType::Error, "nested deeper"), 1);
}

// Growing an object moves its members: a deep member is never copied again.
static_assert(std::is_nothrow_move_constructible_v<Json::object_t::value_type>);

// The quick pass reads exactly what the library reads: same values for every text it accepts,
// refusal for every text the library refuses.
TEST(Json, ParseMatchesTheLibraryOnEveryText) {
  const std::string seeds[] = {
      R"({"a": [1, -2, 3.5, -0.0, 1e-300, 18446744073709551615, -9223372036854775808, 0.1e2, 2E+3],
          "b": "esc \" \\ \/ \b \f \n \r \t ünï 🚗", "c": {"": null, "t": true, "f": false}, "d": [[], {}, [{}]]})",
      R"({"integers":[{"key":"save_version","value":1}],"floats":[{"key":"f","value":0.5}],"lastSave":2})",
      R"(["\u00e9 \ud83d\ude97", 1e400, 1e-400, 18446744073709551616, -9223372036854775809])",
      "\xEF\xBB\xBF{\"bom\": 1}",
      "{\"dup\": 1, \"dup\": 2}",
      "\"\xC3\x28\"",
      "[01, 2, 1., .5, -, 1e]",
      "",
  };
  std::mt19937 rng(99);
  for (const std::string& seed : seeds) {
    for (int i = 0; i < 1500; ++i) {
      std::string text = seed;
      if (i > 0 && !text.empty()) {
        // The bound is drawn anew before each edit, so one to three edits are made: the first is
        // certain, a third needs two draws in its favour.
        for (int e = 0; e < 1 + static_cast<int>(rng() % 3); ++e) {
          std::size_t at = rng() % text.size();
          switch (rng() % 3) {
            case 0: text[at] = "{}[]\",:0-e.9\\u tfn\x80\xff"[rng() % 20]; break;
            case 1: text.erase(at, 1 + rng() % 4); break;
            default: text.insert(at, 1, "{}[]\",:0-e.9\\u"[rng() % 15]); break;
          }
          // An empty text would make the next rng() % text.size() divide by zero.
          if (text.empty()) break;
        }
      }
      LogCapture quiet;
      Json ours = ParseJson(text);
      Json theirs = Json::parse(text, nullptr, false);
      ASSERT_EQ(ours.is_discarded(), theirs.is_discarded()) << text;
      if (!ours.is_discarded()) {
        ASSERT_EQ(DumpJson(ours), DumpJson(theirs)) << text;
      }
    }
  }
}

// The direct writers give DumpJson's bytes for any string (escapes, UTF-8, bad bytes) and float.
TEST(Json, AppendedTextIsDumpJsonByteForByte) {
  std::mt19937 rng(7);
  for (int i = 0; i < 3000; ++i) {
    std::string s;
    int n = static_cast<int>(rng() % 12);
    for (int k = 0; k < n; ++k) {
      switch (rng() % 4) {
        case 0: s += static_cast<char>(rng() & 0xff); break;
        case 1: s += "é🚗"; break;
        case 2: s += static_cast<char>(rng() % 0x20); break;
        default: s += "a\"\\/"[rng() % 4]; break;
      }
    }
    // The leading x shows that the text is appended and what was there stays.
    std::string out = "x";
    AppendJsonString(out, s);
    ASSERT_EQ(out, "x" + DumpJson(Json(s)));

    // Random bits reach tiny and huge floats alike; infinities and NaNs are skipped below.
    float f = std::bit_cast<float>(static_cast<std::uint32_t>(rng()));
    if (!std::isfinite(f)) continue;
    std::string number;
    AppendJsonFloat(number, f);
    ASSERT_EQ(number, DumpJson(Json(JsonFloat(f)))) << f;
  }
}

}  // namespace
}  // namespace engine
