// The run log's city line: a session that walks from the menu into the city reports city life
// every 10 s (cars and pedestrians owned, cars at red, pedestrians waiting and crossing, the north
// junction's phase), and one seed gives the same lines twice.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "apps/drivo/play_session.h"
#include "core/game_timer.h"
#include "engine/log/debug.h"
#include "engine/testing/test_support.h"

namespace {

using engine::testing::TempDir;

// From the first start into the city, then 35 s there.
constexpr const char* kIntoTheCity = R"({"steps": [
  {"waitWidget": "Canvas/PrivacyPolicy/Panel/Accept", "timeout": 5, "optional": true},
  {"click": "Canvas/PrivacyPolicy/Panel/Accept", "optional": true},
  {"waitScene": "main_menu", "timeout": 15, "optional": true},
  {"waitWidget": "Canvas/MenuUI/CarSelection/List/Content/car_priora", "timeout": 5, "optional": true},
  {"tap": "Canvas/MenuUI/CarSelection/List/Content/car_priora", "optional": true},
  {"click": "Canvas/MenuUI/CarSelection/Apply", "optional": true},
  {"waitWidget": "Canvas/Main/Play", "timeout": 5, "optional": true},
  {"click": "Canvas/Main/Play", "optional": true},
  {"waitScene": "play", "timeout": 15},
  {"wait": 35}
]})";

std::vector<std::string> CityLines(int seed) {
  TempDir save, scripts;
  const auto script = scripts.Path() / "city.json";
  std::ofstream(script) << kIntoTheCity;
  engine::LogCapture log;
  drivo::SessionOptions o;
  o.dataPath = engine::testing::DataPath();
  o.savePath = save.Path();
  o.seed = seed;
  o.seconds = 60;
  o.scriptPath = script;
  GameTimer::SetClock([readings = 0LL]() mutable {
    return GameTimer::UNIX_EPOCH_TICKS + (1767225600LL + readings++) * 10000000;
  });
  EXPECT_EQ(drivo::RunSession(o), 0);
  GameTimer::SetClock({});
  std::vector<std::string> lines;
  for (const auto& e : log.Entries())
    if (e.message.rfind("City: ", 0) == 0) lines.push_back(e.message);
  return lines;
}

TEST(CityLogTest, EveryTenSecondsTheCityIsReportedAndOneSeedReportsTheSameTwice) {
  const auto a = CityLines(7);
  // three reports in the city's 35 s at least; the start's first report comes 10 s in
  ASSERT_GE(a.size(), 3u);
  const std::regex line(R"(City: (\d+) cars \((\d+) at red\), (\d+) pedestrians \((\d+) waiting, (\d+) crossing\), junction North phase [01])");
  int cars = 0, people = 0;
  for (const auto& l : a) {
    std::smatch m;
    ASSERT_TRUE(std::regex_match(l, m, line)) << l;
    EXPECT_LE(std::stoi(m[2]), std::stoi(m[1])) << l;
    EXPECT_LE(std::stoi(m[4]) + std::stoi(m[5]), std::stoi(m[3])) << l;
    cars = std::max(cars, std::stoi(m[1]));
    people = std::max(people, std::stoi(m[3]));
  }
  EXPECT_GT(cars, 0);
  EXPECT_GT(people, 0);
  EXPECT_EQ(CityLines(7), a);
}

}  // namespace
