/*
 * Checks the DrivoExtensions helpers with small literal inputs, mostly at the edges of a list or
 * array: indexes outside it, an empty list, more elements than fit. Where logging is part of the
 * result, a LogCapture is opened before the call, so its counts cover what that call reports. The
 * last case needs a live World, since it places a component's object.
 */
#include "core/drivo_extensions.h"

#include <gtest/gtest.h>

#include <array>
#include <set>

#include "engine/log/debug.h"
#include "engine/runtime/world.h"

namespace {

using engine::LogCapture;
using engine::LogType;

TEST(DrivoExtensionsTest, CyclicIndexWrapsAtBothEnds) {
  std::vector<int> five(5);
  // Out-of-range indexes go to the opposite end and are not taken modulo the size: with five
  // elements -7 gives 4, not 3, and 9 gives 0, not 4.
  const std::pair<int, int> cases[] = {{-1, 4}, {-7, 4}, {0, 0}, {3, 3}, {4, 4}, {5, 0}, {9, 0}};
  for (auto [in, out] : cases) EXPECT_EQ(DrivoExtensions::CyclicIndex(five, in), out) << in;
}

TEST(DrivoExtensionsTest, GetRandomCoversTheListAndGivesTheDefaultWhenEmpty) {
  // A fixed seed makes the 200 draws repeatable, so the coverage check cannot fail by chance.
  engine::Random::InitState(3);
  std::vector<int> items{1, 2, 3};
  std::set<int> seen;
  for (int i = 0; i < 200; ++i) seen.insert(DrivoExtensions::GetRandom(items));
  EXPECT_EQ(seen, (std::set<int>{1, 2, 3}));
  LogCapture log;
  EXPECT_EQ(DrivoExtensions::GetRandom(std::vector<std::string>{}), "");
  EXPECT_EQ(DrivoExtensions::GetRandom(std::vector<engine::Vector3>{}), engine::Vector3());
  EXPECT_TRUE(log.Entries().empty());
}

TEST(DrivoExtensionsTest, GetClampedValueClampsAndLogs) {
  std::vector<std::string> items{"a", "b", "c"};
  struct Case {
    int index;
    const char* value;
    const char* error;
  };
  // The message carries the clamped index, not the requested one: 7 in a list of three reports 2.
  const Case cases[] = {{1, "b", nullptr}, {-2, "a", "Value 0 is out of range"}, {7, "c", "Value 2 is out of range"}};
  for (const Case& c : cases) {
    LogCapture log;
    EXPECT_EQ(DrivoExtensions::GetClampedValue(items, c.index), c.value);
    EXPECT_EQ(log.Count(LogType::Error), c.error ? 1 : 0);
    if (c.error) {
      EXPECT_TRUE(log.Contains(c.error));
    }
  }
  LogCapture log;
  EXPECT_EQ(DrivoExtensions::GetClampedValue(std::vector<int>{}, 0), 0);
  EXPECT_EQ(log.Count(LogType::Error, "out of range"), 1);
}

TEST(DrivoExtensionsTest, AddRangeCopiesWhatFitsAndLogsOnce) {
  std::array<int, 5> array{};
  LogCapture log;
  // From index 3 only two of the five slots remain, so 3 and 4 are dropped with one error for
  // both.
  DrivoExtensions::AddRange(std::span<int>(array), std::vector<int>{1, 2, 3, 4}, 3);
  EXPECT_EQ(array, (std::array<int, 5>{0, 0, 0, 1, 2}));
  EXPECT_EQ(log.Count(LogType::Error, "To many elements added to array"), 1);
  log.Clear();
  DrivoExtensions::AddRange(std::span<int>(array), std::vector<int>{7, 8}, 0);
  EXPECT_EQ(array[1], 8);
  EXPECT_TRUE(log.Entries().empty());
}

// Anything shaped like a character controller: a transform and a skin width.
class FakeController : public engine::Behaviour {
 public:
  float skinWidth = 0.08f;
};

TEST(DrivoExtensionsTest, SetPositionLiftsTheCharacterAboveTheGround) {
  engine::World world;
  auto& c = engine::GameObject::Create("Player")->AddComponent<FakeController>();
  DrivoExtensions::SetPosition(c, engine::Vector3(1, 2, 3));
  engine::Vector3 p = c.transform().Position();
  EXPECT_FLOAT_EQ(p.x, 1);
  // The height is the requested 2 plus 1.4 plus the controller's own skin width, 3.48 in all.
  EXPECT_FLOAT_EQ(p.y, 2 + 1.4f + 0.08f);
  EXPECT_FLOAT_EQ(p.z, 3);
}

}  // namespace
