/*
 * Checks the JSON text of a sample record against exact strings, bit patterns and broken input.
 * Describe names the fields of Record and of the nested Inner, and both directions go through it:
 * ToJson writes from the fields, FromJson and FromJsonOverwrite fill them. The tests share no
 * state, and the random ones use fixed seeds, so a failure repeats.
 */
#include "engine/store/json_utility.h"

#include <gtest/gtest.h>

#include <bit>
#include <random>

#include "engine/log/debug.h"

namespace engine {
namespace {

struct Inner {
  int id = 0;
  std::string label;
  void Describe(Fields& f) {
    f("id", id);
    f("label", label);
  }
};

struct Record {
  float speed = 0;
  int count = 0;
  bool on = false;
  std::string name;
  Vector3 at;
  Color tint;
  std::vector<float> fractions;
  std::vector<Inner> items;
  // One list serves reading and writing, so the fields are passed as mutable references. The order
  // here is the order in the text, which the first test compares literally.
  void Describe(Fields& f) {
    f("speed", speed);
    f("count", count);
    f("on", on);
    f("name", name);
    f("at", at);
    f("tint", tint);
    f("fractions", fractions);
    f("items", items);
  }
};

TEST(JsonUtilityTest, WritesCompactOrderedTextAndReadsItBack) {
  Record r;
  r.speed = 0.1f;
  r.count = -3;
  r.on = true;
  r.name = "car_priora";
  r.at = {1, 2.5f, -3};
  r.tint = {1, 0, 0, 0.5f};
  r.fractions = {0.25f, 1.0f / 3.0f};
  r.items = {{7, "a"}};
  std::string text = JsonUtility::ToJson(r);
  EXPECT_EQ(text,
            "{\"speed\":0.1,\"count\":-3,\"on\":true,\"name\":\"car_priora\",\"at\":{\"x\":1.0,\"y\":2.5,\"z\":-3.0},"
            "\"tint\":{\"r\":1.0,\"g\":0.0,\"b\":0.0,\"a\":0.5},\"fractions\":[0.25,0.33333334],"
            "\"items\":[{\"id\":7,\"label\":\"a\"}]}");
  auto back = JsonUtility::FromJson<Record>(text);
  ASSERT_TRUE(back);
  // Record has no operator==, so the value read back is compared through its text.
  EXPECT_EQ(JsonUtility::ToJson(*back), text);
}

TEST(JsonUtilityTest, FloatsRoundTripBitExactly) {
  std::mt19937 rng(7);
  Record r;
  for (int i = 0; i < 20000; ++i) {
    float f = std::bit_cast<float>(static_cast<std::uint32_t>(rng()));
    // NaN and infinity have no JSON number and would come back as zero.
    if (!std::isfinite(f)) continue;
    r.speed = f;
    auto back = JsonUtility::FromJson<Record>(JsonUtility::ToJson(r));
    ASSERT_TRUE(back);
    // Compared as bits because == would accept 0.0 for -0.0.
    ASSERT_EQ(std::bit_cast<std::uint32_t>(back->speed), std::bit_cast<std::uint32_t>(f)) << f;
  }
}

TEST(JsonUtilityTest, UnknownFieldsAreIgnoredAndMissingOnesKeepDefaults) {
  auto r = JsonUtility::FromJson<Record>(R"({"count":4,"extra":{"deep":[1,2]},"name":"x"})");
  ASSERT_TRUE(r);
  EXPECT_EQ(r->count, 4);
  EXPECT_EQ(r->name, "x");
  EXPECT_FALSE(r->on);
}

TEST(JsonUtilityTest, MalformedTextFailsWithoutTouchingTheRecord) {
  LogCapture log;
  // Some of these are valid JSON: "[1,2]" parses but is not an object, and 99999999999 is a number
  // too large for a 32-bit int.
  for (const char* bad : {"", "{", "[1,2]", "{\"count\":\"many\"}", "{\"count\":1e40}", "{\"count\":99999999999}",
                          "{\"speed\":1e300}", "nul", "{\"items\":[{\"id\":true}]} trailing"}) {
    Record r;
    // Differs from the default 0, so a record that was reset would show up too.
    r.count = 11;
    EXPECT_FALSE(JsonUtility::FromJsonOverwrite(bad, r)) << bad;
    EXPECT_EQ(r.count, 11) << bad;
  }
}

TEST(JsonUtilityTest, NonFiniteFloatsAreWrittenAsZeroWithAWarning) {
  LogCapture log;
  Record r;
  r.speed = std::numeric_limits<float>::quiet_NaN();
  // The 12 characters end right after "0.0".
  EXPECT_EQ(JsonUtility::ToJson(r).substr(0, 12), "{\"speed\":0.0");
  EXPECT_EQ(log.Count(LogType::Warning, "non-finite"), 1);
}

TEST(JsonUtilityTest, RandomTextNeverCrashes) {
  std::mt19937 rng(3);
  Record base;
  base.items = {{1, "x"}};
  std::string valid = JsonUtility::ToJson(base);
  LogCapture quiet;
  for (int i = 0; i < 3000; ++i) {
    std::string s = valid;
    int edits = 1 + static_cast<int>(rng() % 4);
    // Overwrites one to four bytes in place, so the length stays the same; the result may still
    // parse, hence no check on it.
    for (int e = 0; e < edits && !s.empty(); ++e) s[rng() % s.size()] = static_cast<char>(rng() % 256);
    Record r;
    (void)JsonUtility::FromJsonOverwrite(s, r);
  }
}

}  // namespace
}  // namespace engine
