/*
 * Checks the JSON reader end to end: text is parsed, read over a record with known defaults, and
 * judged by the log lines, the success flag and the resulting values together. The cases cover bad
 * fields, missing and null fields, and floats at the edges of their range, the last by writing a
 * record and reading it back. Exact line counts matter throughout, so an extra message fails a
 * test just as a lost one does.
 */
#include "engine/reflect/json_fields.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <limits>

#include "engine/log/debug.h"

namespace engine {
namespace {

struct Inner {
  int level = 0;
  bool operator==(const Inner&) const = default;
  void Describe(Fields& f) { f("level", level); }
};

// The scalar and vector defaults are mostly non-zero, so a field wrongly reset to zero differs
// from one left alone. The defaulted comparison covers every member, including ones added later.
struct Record {
  int count = 7;
  float speed = 1;
  std::string name = "default";
  Vector3 position{1, 2, 3};
  Color tint{0.5f, 0.5f, 0.5f, 1};
  std::vector<int> list;
  Inner inner;
  std::vector<Inner> inners;
  bool operator==(const Record&) const = default;
  void Describe(Fields& f) {
    f("count", count);
    f("speed", speed);
    f("name", name);
    f("position", position);
    f("tint", tint);
    f("list", list);
    f("inner", inner);
    f("inners", inners);
  }
};

// Reads text over a default record; returns the log lines' texts.
std::vector<std::string> Read(const std::string& text, Record& record, bool& ok) {
  // Capture begins before the parse, so a line logged by ParseJson would be returned along with
  // the reader's own.
  LogCapture log;
  Json json = ParseJson(text);
  EXPECT_FALSE(json.is_discarded()) << text;
  ReadContext ctx;
  ctx.file = "car.json";
  ok = ReadRecord(json, record, ctx);
  std::vector<std::string> lines;
  for (const auto& e : log.Entries()) lines.push_back(e.message);
  return lines;
}

// Each bad field gets one line "<file>: <path>: <what>" and keeps its default; the rest reads.
TEST(JsonReader, ABadFieldIsReportedWithItsPathAndKeepsItsDefault) {
  // The number 3000000000 fits the 64 bits JsonReader::Int works in, so its cases test the
  // narrowing to int. Likewise 1e12 passes as a whole number first and is refused only for its
  // size.
  const struct {
    const char* text;
    const char* line;
  } cases[] = {
      {R"({"count": "seven", "name": "kept"})", "car.json: /count: expected an integer"},
      {R"({"count": 3000000000, "name": "kept"})", "car.json: /count: number out of range"},
      {R"({"count": 1.5, "name": "kept"})", "car.json: /count: expected an integer"},
      {R"({"speed": 1e39, "name": "kept"})", "car.json: /speed: number out of range"},
      {R"({"speed": true, "name": "kept"})", "car.json: /speed: expected a number"},
      {R"({"position": {"x": 1e39}, "name": "kept"})", "car.json: /position/x: number out of range"},
      {R"({"position": {"x": "a"}, "name": "kept"})", "car.json: /position/x: expected a number"},
      {R"({"tint": [1, 1, -1e300, 1], "name": "kept"})", "car.json: /tint: number out of range"},
      {R"({"tint": [1, 1], "name": "kept"})", "car.json: /tint: expected 4 numbers"},
      {R"({"list": [1, "two", 3], "name": "kept"})", "car.json: /list/1: expected an integer"},
      {R"({"list": [1, 2, 3000000000], "name": "kept"})", "car.json: /list/2: number out of range"},
      {R"({"inner": {"level": "high"}, "name": "kept"})", "car.json: /inner/level: expected an integer"},
      {R"({"inner": 5, "name": "kept"})", "car.json: /inner: expected a record"},
      {R"({"inners": [{"level": 0}, {"level": 1e12}], "name": "kept"})", "car.json: /inners/1/level: number out of range"},
      {R"({"name": 5})", "car.json: /name: expected a string"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Record record;
    bool ok = true;
    std::vector<std::string> lines = Read(c.text, record, ok);
    EXPECT_FALSE(ok);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], c.line);
    Record expected;
    // In the last case name is itself the bad field and keeps its default, so the expected name
    // follows the one read.
    if (record.name == "kept") expected.name = "kept";
    if (!record.inners.empty()) expected.inners.resize(2);  // lists keep their length and good elements
    // A bad element stays 0 in its place and the elements around it are still read: [1, "two", 3]
    // gives 1, 0, 3 and [1, 2, 3000000000] gives 1, 2, 0. A 0 in the middle tells the two cases
    // apart.
    if (!record.list.empty()) expected.list = record.list[1] == 0 ? std::vector<int>{1, 0, 3} : std::vector<int>{1, 2, 0};
    EXPECT_TRUE(record == expected);
  }
}

// Null is silent here for a record and a list; scalar fields such as an integer report it instead.
// The unknown key shows that data no field asks for is ignored.
TEST(JsonReader, MissingAndNullFieldsKeepTheirDefaultsSilently) {
  Record record;
  // Starts as the opposite of the expected result, so the later check cannot pass on a value Read
  // never set.
  bool ok = false;
  EXPECT_TRUE(Read(R"({"inner": null, "list": null, "unknown": [1, {"a": 2}]})", record, ok).empty());
  EXPECT_TRUE(ok);
  Record defaults;
  EXPECT_EQ(record.count, defaults.count);
  EXPECT_EQ(record.name, defaults.name);
  EXPECT_EQ(record.position, defaults.position);
}

// Every finite float's own shortest text reads back to it, the extremes included; only a number
// that rounds to infinity is refused.
TEST(JsonReader, FloatsReadUpToWhereTheyWouldRoundToInfinity) {
  // The shortest text of FLT_MAX is 3.4028235e+38, which as a double lies slightly above FLT_MAX
  // itself; a plain comparison against FLT_MAX on reading would refuse it.
  const float floats[] = {FLT_MAX, -FLT_MAX, FLT_MIN, std::numeric_limits<float>::denorm_min(), 0.1f, -0.0f};
  for (float f : floats) {
    Record written;
    written.speed = f;
    written.position = {f, -f, f};
    WriteContext wctx;
    std::string text = DumpJson(WriteRecord(written, wctx));
    SCOPED_TRACE(text);
    Record read;
    bool ok = false;
    EXPECT_TRUE(Read(text, read, ok).empty());
    EXPECT_TRUE(ok);
    // Bits are compared because 0.0f == -0.0f holds, so a lost sign on zero would pass an ordinary
    // comparison.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(read.speed), std::bit_cast<std::uint32_t>(f));
    EXPECT_EQ(read.position, written.position);
  }
  // Just below the halfway point to 2^128 still rounds to FLT_MAX; the halfway point does not.
  Record record;
  bool ok = false;
  EXPECT_TRUE(Read(R"({"speed": 3.4028235677973362e38})", record, ok).empty());
  EXPECT_EQ(record.speed, FLT_MAX);
  // These two texts are neighbouring doubles around the limit in FloatFromJson. The second equals
  // the limit, and the strict less-than there refuses it with one line.
  EXPECT_EQ(Read(R"({"speed": 3.4028235677973366e38})", record, ok).size(), 1u);
  EXPECT_FALSE(ok);
}

}  // namespace
}  // namespace engine
