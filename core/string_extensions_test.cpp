#include "core/string_extensions.h"

#include <gtest/gtest.h>

namespace {

struct Case {
  std::string text;
  const char* hash;
};

TEST(StringExtensionsTest, HashesMatchTheStoredKeys) {
  const Case cases[] = {
      {"", "371857150"},
      {"a", "372029373"},
      {"ab", "1093630535"},
      {"abc", "1099313834"},
      {"player_money", "929481820"},
      {"daily_bonus", "-676987505"},
      {"daily_bonus_stage", "1947983038"},
      {"twenty_bonus_day", "1692344990"},
      {"twenty_bonus_time", "630371717"},
      {"new_year_bonus_day", "-1993532271"},
      {"ads_enabled", "39167278"},
      {std::string("a\0bc", 4), "372029373"},  // a zero unit ends the walk
      {std::string("ab\0c", 4), "1093630535"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StringExtensions::GetStableHashString(c.text), c.hash) << c.text;
    EXPECT_EQ(std::to_string(StringExtensions::GetStableHashCode(c.text)), c.hash) << c.text;
  }
}

TEST(StringExtensionsTest, Utf8IsHashedAsItsUtf16Units) {
  // Non-ASCII and a character outside the basic plane (two surrogate units).
  for (const auto& [utf8, utf16] : {std::pair<std::string, std::u16string>{"ünï", u"ünï"},
                                    {"car_🚗", u"car_🚗"},
                                    {"€x𝄞", u"€x𝄞"}}) {
    EXPECT_EQ(StringExtensions::GetStableHashCode(utf8), StringExtensions::GetStableHashCode(utf16)) << utf8;
  }
  // Bytes that are no UTF-8 hash as U+FFFD, never fail.
  EXPECT_EQ(StringExtensions::GetStableHashCode(std::string("a\xFF", 2)),
            StringExtensions::GetStableHashCode(std::u16string(u"a\uFFFD")));
  EXPECT_EQ(StringExtensions::GetStableHashCode(std::string("\xE2\x82", 2)),
            StringExtensions::GetStableHashCode(std::u16string(u"\uFFFD\uFFFD")));
}

TEST(StringExtensionsTest, SurrogateUnitsFeedBothAccumulators) {
  // "🚗" is D83D DE97: the first unit goes to the even accumulator, the second to the odd.
  std::uint32_t h1 = (5381u * 33u) ^ 0xD83Du;
  std::uint32_t h2 = (5381u * 33u) ^ 0xDE97u;
  EXPECT_EQ(StringExtensions::GetStableHashCode(u"🚗"), static_cast<std::int32_t>(h1 + h2 * 1566083941u));
}

}  // namespace
