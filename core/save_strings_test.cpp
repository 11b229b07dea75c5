/*
 * Runs the text constructor over a table of short texts and compares both the parsed pairs and the
 * number of warnings logged. Tags() gives its entries in order, so the comparison also fixes the
 * position of a replaced key.
 */
#include "core/save_strings.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/log/debug.h"

namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;  // old key, name

Pairs Entries(const SaveStrings& strings) {
  Pairs out;
  strings.Tags().ForEach([&](std::string_view oldKey, const std::string& name) { out.emplace_back(oldKey, name); });
  return out;
}

TEST(SaveStringsTest, ReadsOneRenamingPerLine) {
  struct Case {
    const char* what;
    std::string text;
    Pairs tags;
    int warnings;
  };
  // The invalid byte after the second colon brings no warning, because the parser cuts the line at
  // that colon before it checks for UTF-8.
  const Case cases[] = {
      {"blanks around both parts", "  my_key :  old_key  ", {{"old_key", "my_key"}}, 0},
      {"no-colon and empty lines", "a comment\n\nname:old\n", {{"old", "name"}}, 0},
      {"after a second colon", "a:b:c\nd:e:\xFF", {{"b", "a"}, {"e", "d"}}, 0},
      {"a later old key replaces in place", "first:k\nother:j\nsecond:k", {{"k", "second"}, {"j", "other"}}, 0},
      {"byte-order mark, CR LF, tabs, no-break spaces", "\xEF\xBB\xBFname:old\r\n\tx\t:\xC2\xA0y\xE3\x80\x80\r\n",
       {{"old", "name"}, {"y", "x"}}, 0},
      {"an empty part", ":old\nname:\n \t: \r\nok:fine", {{"fine", "ok"}}, 3},
      {"not UTF-8", "bad\xFF:old\nname:old\xC3\nok:fine", {{"fine", "ok"}}, 2},
      {"nothing", "", {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Must exist before the parse, since the constructor logs; one per case keeps the counts
    // apart.
    engine::LogCapture log;
    SaveStrings strings(c.text);
    EXPECT_EQ(Entries(strings), c.tags);
    EXPECT_EQ(log.Count(engine::LogType::Warning), c.warnings);
  }
}

}  // namespace
