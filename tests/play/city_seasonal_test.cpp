// The timed bonuses in whole runs: the menu of a first start claims day 1 and counts the twenty
// minutes; a second run that day finds the card taken; a day on, the next card.
// In the season, a drive to the carrier's drop point takes the present.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "apps/drivo/play_session.h"
#include "engine/log/debug.h"
#include "engine/reflect/json.h"
#include "engine/testing/test_support.h"

namespace {

using engine::testing::TempDir;

std::vector<std::string> Play(const std::filesystem::path& save, const std::filesystem::path& script, const char* clock) {
  engine::LogCapture log;
  const char* argv[] = {"drivo", "--clock", clock};
  drivo::SessionOptions o;
  std::string error;
  EXPECT_TRUE(drivo::ParseOptions(3, const_cast<char**>(argv), o, error)) << error;
  o.dataPath = engine::testing::DataPath();
  o.savePath = save;
  o.seconds = 1500;
  o.scriptPath = script;
  EXPECT_EQ(drivo::RunSession(o), 0);
  std::vector<std::string> lines;
  for (const auto& e : log.Entries()) lines.push_back(e.message);
  return lines;
}

std::string Line(const std::vector<std::string>& lines, const std::string& start) {
  for (const auto& l : lines)
    if (l.find(start) != std::string::npos) return l;
  return "";
}

int Count(const std::vector<std::string>& lines, const std::string& text) {
  int n = 0;
  for (const auto& l : lines) n += l.find(text) != std::string::npos;
  return n;
}

const char* const kClaim = R"([
    {"waitWidget": "Canvas/TimedBonus/Window/Card1/Earn", "timeout": 5, "optional": true},
    {"click": "Canvas/TimedBonus/Window/Card1/Earn", "optional": true},
    {"waitWidget": "Canvas/TimedBonus/Panel/Locked", "timeout": 3, "optional": true},
    {"waitWidget": "Canvas/TwentyMin/Group/Timer", "timeout": 3, "optional": true}])";

// The shipped default play's first `count` steps, then `extra`, then the quit.
std::filesystem::path Script(const std::filesystem::path& dir, std::size_t count, const std::string& extra) {
  std::ifstream in(engine::testing::DataPath() / "scripts" / "default.json");
  engine::Json script = engine::ParseJson(std::string(std::istreambuf_iterator<char>(in), {}));
  auto& steps = script["steps"];
  steps.erase(steps.begin() + static_cast<std::ptrdiff_t>(count), steps.end());
  const engine::Json more = engine::ParseJson(extra);
  steps.insert(steps.end(), more.begin(), more.end());
  steps.push_back(engine::ParseJson(R"({"quit": true})"));
  const auto path = dir / "script.json";
  std::ofstream(path) << script.dump();
  return path;
}

// The menu as a first start shows it (privacy, the first car chosen, the traffic set), the day's
// card claimed, then `wait` seconds in the menu, where the twenty minutes count too.
std::filesystem::path MenuScript(const std::filesystem::path& dir, int wait = 0) {
  std::string extra(kClaim);
  if (wait > 0) extra.insert(extra.size() - 1, ", {\"wait\": " + std::to_string(wait) + "}");
  return Script(dir, 15, extra);
}

TEST(CitySeasonalTest, TheMenuPaysADayAndTheSeasonsPresentIsTakenOnce) {
  TempDir save, dir, laterDir;
  const auto script = MenuScript(dir.Path());
  // 2022-01-07 is day 738161; its midnight is 637771104000000000 ticks.
  const auto first = Play(save.Path(), script, "2022-01-07T12:00:00Z");
  EXPECT_GE(Count(first, "Unlock stage 0"), 1);
  EXPECT_NE(Line(first, "Stored timed bonuses: daily 637771104000000000 stage 1, twenty-minute day 0 left "), "")
      << Line(first, "Stored timed bonuses");
  // Later that day: the card is taken, the twenty minutes run on to their end.
  const auto again = Play(save.Path(), MenuScript(laterDir.Path(), 1210), "2022-01-07T18:00:00Z");
  EXPECT_EQ(Count(again, "Unlock stage"), 0);
  EXPECT_NE(Line(again, "stage 1, twenty-minute day 738161 left 1200"), "") << Line(again, "Stored timed bonuses");
  const auto next = Play(save.Path(), script, "2022-01-08T09:00:00Z");
  EXPECT_GE(Count(next, "Unlock stage 1"), 1);

  // In the season, from the garage north to the site and east to the drop point (26, 48): the
  // default play up to its first drive off from the garage, after the guided start.
  TempDir seasonSave, seasonDir;
  const auto present = Script(seasonDir.Path(), 114, R"([
    {"driveTo": [7.5, -40], "speed": 25, "within": 3, "timeout": 30, "optional": true},
    {"driveTo": [7.5, -16], "speed": 20, "within": 3, "timeout": 30, "optional": true},
    {"driveTo": [2.5, 6], "speed": 15, "within": 3, "timeout": 30, "optional": true},
    {"driveTo": [2.5, 48], "speed": 30, "within": 3, "timeout": 30, "optional": true},
    {"driveTo": [20, 48], "speed": 20, "within": 3, "timeout": 30, "optional": true},
    {"driveTo": [25, 48], "speed": 10, "within": 1, "timeout": 20, "optional": true},
    {"wait": 2}])");
  const auto season = Play(seasonSave.Path(), present, "2022-01-07T12:00:00Z");
  EXPECT_NE(Line(season, "present day 738161"), "") << Line(season, "Stored timed bonuses");
}

TEST(CitySeasonalTest, TwoFreshRunsAtOneClockGiveOneTimeline) {
  TempDir a, b, dir;
  const auto script = MenuScript(dir.Path(), 30);
  auto stamped = [](std::vector<std::string> lines) {
    std::vector<std::string> out;
    for (auto& l : lines)
      if (!l.empty() && l.front() == '[') out.push_back(l);
    return out;
  };
  EXPECT_EQ(stamped(Play(a.Path(), script, "2022-01-07T12:00:00Z")), stamped(Play(b.Path(), script, "2022-01-07T12:00:00Z")));
}

}  // namespace
