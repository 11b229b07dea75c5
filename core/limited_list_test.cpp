/*
 * Checks how the list keeps its maximum in the constructor, Add and NormalizeList, that Insert
 * passes it by, and what its JSON looks like. Errors are matched by part of their text.
 */
#include "core/limited_list.h"

#include <gtest/gtest.h>

#include "engine/log/debug.h"
#include "engine/store/json_utility.h"

namespace {

using engine::LogCapture;
using engine::LogType;

TEST(LimitedListTest, MadeFromTooManyKeepsTheFirstAndLogsOnce) {
  LogCapture log;
  LimitedList<int> l({1, 2, 3, 4, 5, 6, 7}, 5);
  EXPECT_EQ(l.GetValues(), (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(l.MaxAmount(), 5);
  // The message gives the size before the cut, 7, and then the maximum, 5.
  EXPECT_EQ(log.Count(LogType::Error, "count to match items: 7. It will be reduced to 5"), 1);
  LimitedList<int> empty;
  EXPECT_EQ(empty.MaxAmount(), 0);
  EXPECT_EQ(empty.Count(), 0);
}

TEST(LimitedListTest, AddOnAFullListChangesNothing) {
  LimitedList<int> l({1, 2}, 2);
  LogCapture log;
  // Add needs a count below the maximum; 2 < 2 fails, so only the error results.
  l.Add(3);
  EXPECT_EQ(l.Count(), 2);
  EXPECT_EQ(log.Count(LogType::Error, "Can't add item 3 max items 2"), 1);
  l.Insert(0, 9);  // Insert does not check the maximum
  EXPECT_EQ(l.Count(), 3);
  EXPECT_EQ(l.IndexOf(9), 0);
  EXPECT_TRUE(l.Remove(9));
  // Remove(9) has restored {1, 2}, so dropping index 0 leaves 2 in front.
  l.RemoveAt(0);
  EXPECT_EQ(l[0], 2);
}

TEST(LimitedListTest, NormalizeListTakesTheNewLimit) {
  LimitedList<int> l({1, 2}, 3);
  LimitedList<int>::NormalizeList(l, 5);
  EXPECT_EQ(l.MaxAmount(), 5);
  EXPECT_EQ(l.GetValues(), (std::vector<int>{1, 2}));
  LimitedList<int> big({1, 2, 3, 4}, 9);
  // Lowering the maximum from 9 to 3 cuts the fourth item.
  LimitedList<int>::NormalizeList(big, 3);
  EXPECT_EQ(big.GetValues(), (std::vector<int>{1, 2, 3}));
}

TEST(LimitedListTest, JsonFormIsListThenMaxAmount) {
  LimitedList<std::string> l({}, 5);
  // Names and order come from LimitedList::Describe, so a change there alters the saved form.
  EXPECT_EQ(engine::JsonUtility::ToJson(l), R"({"list":[],"maxAmount":5})");
  auto back = engine::JsonUtility::FromJson<LimitedList<std::string>>(R"({"list":["a"],"maxAmount":25})");
  ASSERT_TRUE(back);
  EXPECT_EQ(back->MaxAmount(), 25);
  EXPECT_TRUE(back->Contains("a"));
}

}  // namespace
