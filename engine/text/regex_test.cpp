/*
 * Tests searches as byte spans through a small helper, then the failure paths: a pattern that does
 * not compile, invalid text, and starts at or past the end.
 */
#include "engine/text/regex.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

using Spans = std::vector<std::pair<std::size_t, std::size_t>>;

// A pattern that does not compile records a failure and gives an empty list, so the remaining rows
// still run.
Spans FindAll(const char* pattern, const std::string& text, bool caseless = true) {
  std::optional<Regex> re = Regex::Compile(pattern, {.caseless = caseless});
  EXPECT_TRUE(re.has_value()) << pattern;
  Spans spans;
  if (re)
    for (const Regex::Match& m : re->FindAll(text)) spans.emplace_back(m.position, m.length);
  return spans;
}

TEST(Regex, MatchesUnicodeTextCaselessAndInBytes) {
  // In the Cyrillic row the first word takes 10 bytes, and a space, a two-byte letter and a space
  // put the second at 14.
  struct Case {
    const char* pattern;
    std::string text;
    bool caseless;
    Spans expected;
  } cases[] = {
      {"bad", "Bad bAD bad", true, {{0, 3}, {4, 3}, {8, 3}}},
      {"bad", "Bad bAD bad", false, {{8, 3}}},
      // Cyrillic folds too; positions count bytes (two per letter here).
      {"плохо", "ПЛОХО и плохо", true, {{0, 10}, {14, 10}}},
      // \w knows letters of every script.
      {"\\w+", "да no", true, {{0, 4}, {5, 2}}},
      // An empty match moves on one character, never splitting one.
      {"x*", "éa", true, {{0, 0}, {2, 0}, {3, 0}}},
      {"(?<![\\p{L}\\p{Mn}])ab", "ab cab", true, {{0, 2}}},
  };
  for (const Case& c : cases) EXPECT_EQ(FindAll(c.pattern, c.text, c.caseless), c.expected) << c.pattern << " in " << c.text;
}

TEST(Regex, ABadPatternReportsWhyAndBadTextNeverMatches) {
  std::string error;
  // The missing parenthesis is noticed at the pattern's end, offset 4.
  EXPECT_FALSE(Regex::Compile("(bad", {}, &error).has_value());
  EXPECT_NE(error.find("offset 4"), std::string::npos) << error;

  std::optional<Regex> re = Regex::Compile("a", {});
  ASSERT_TRUE(re);
  // The 'a' alone would match; the invalid byte after it rules out the whole text.
  EXPECT_FALSE(re->IsMatch("a\xff"));
  EXPECT_TRUE(re->IsMatch("ba"));
  // Offset 2 is the end, a legal start with nothing left to match; 9 lies beyond it.
  EXPECT_FALSE(re->Find("ba", 2).has_value());
  EXPECT_FALSE(re->Find("ba", 9).has_value());
}

}  // namespace
}  // namespace engine
