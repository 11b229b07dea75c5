/*
 * Runs one table of texts through decoding, validation and UTF-16 counting, which share a decoder
 * and must agree, then checks byte cut points on mixed-width text.
 */
#include "engine/text/utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

// Ends because DecodeUtf8 advances i even on an invalid byte.
std::u32string DecodeAll(std::string_view s) {
  std::u32string out;
  std::size_t i = 0;
  while (i < s.size()) out += DecodeUtf8(s, i);
  return out;
}

// `valid` is stated apart from `decoded` because a U+FFFD in the result may come from valid text
// that holds that character.
struct Case {
  const char* what;
  std::string text;
  std::u32string decoded;
  bool valid;
  int utf16;
};

// Every malformed byte gives one U+FFFD and decoding resumes at the next byte.
TEST(Utf8Test, DecodesValidatesAndCountsByOneRule) {
  // The second row decodes to three characters but counts 1 + 1 + 2 = 4 units. The last row splits
  // its literal because 'b' is a hex digit and would otherwise join the escape before it.
  const std::vector<Case> cases = {
      {"ascii", "abc", U"abc", true, 3},
      {"two, three and four bytes", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", U"\u00E9\u20AC\U0001F600", true, 4},
      {"U+FFFD itself is valid", "\xEF\xBF\xBD", U"\uFFFD", true, 1},
      {"largest code point", "\xF4\x8F\xBF\xBF", U"\U0010FFFF", true, 2},
      {"stray continuation", "a\x80z", U"a\uFFFDz", false, 3},
      {"overlong slash", "\xC0\xAF", U"\uFFFD\uFFFD", false, 2},
      {"overlong three bytes", "\xE0\x80\xAF", U"\uFFFD\uFFFD\uFFFD", false, 3},
      {"surrogate", "\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD", false, 3},
      {"beyond U+10FFFF", "\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD", false, 4},
      {"0xF8..0xFF never lead", "\xF8\x88\x80\x80\x80\xFF", U"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD", false, 6},
      {"cut short at the end", "a\xE2\x82", U"a\uFFFD\uFFFD", false, 3},
      {"cut short by a new lead", "\xE2\x82" "b", U"\uFFFD\uFFFDb", false, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(DecodeAll(c.text), c.decoded);
    EXPECT_EQ(IsValidUtf8(c.text), c.valid);
    EXPECT_EQ(Utf16Length(c.text), c.utf16);
  }
}

TEST(Utf8Test, CutPointKeepsWholeCharacters) {
  // The characters take 1, 2, 4 and 1 bytes, so the cuts fall at 1, 3, 7 and 8.
  const std::string text = "a\xC3\xA9\xF0\x9F\x98\x80z";  // a é 😀 z
  EXPECT_EQ(Utf8CutPoint(text, 0), 0u);
  EXPECT_EQ(Utf8CutPoint(text, 1), 1u);
  EXPECT_EQ(Utf8CutPoint(text, 2), 3u);
  EXPECT_EQ(Utf8CutPoint(text, 3), 7u);
  EXPECT_EQ(Utf8CutPoint(text, 4), text.size());
  EXPECT_EQ(Utf8CutPoint(text, 99), text.size());
  // A malformed byte counts as one character of its own.
  EXPECT_EQ(Utf8CutPoint("\xFF\xFF" "ab", 3), 3u);
}

}  // namespace
}  // namespace engine
