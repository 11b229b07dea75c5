// The shipped default script as scripts/run plays it (seed 0): driving out of the garage the car
// knocks the route's bin over with its effect, the crash count is stored, a second run on the
// same save keeps it and counts on from it, and two fresh runs give one timeline.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apps/drivo/play_session.h"
#include "engine/log/debug.h"
#include "engine/testing/test_support.h"

namespace {

using engine::testing::TempDir;

std::vector<std::string> Timeline(const std::filesystem::path& save) {
  engine::LogCapture log;
  drivo::SessionOptions o;
  o.dataPath = engine::testing::DataPath();
  o.savePath = save;
  o.seconds = 1500;
  o.scriptPath = o.dataPath / "scripts" / "default.json";
  EXPECT_EQ(drivo::RunSession(o), 0);
  std::vector<std::string> lines;
  for (const auto& e : log.Entries())
    if (!e.message.empty() && (e.message.front() == '[' || e.message.rfind("Lake: ", 0) == 0 ||
                               e.message.rfind("Props: ", 0) == 0))
      lines.push_back(e.message);
  return lines;
}

int Count(const std::vector<std::string>& lines, const std::string& text) {
  int n = 0;
  for (const auto& line : lines) n += line.find(text) != std::string::npos;
  return n;
}

TEST(CitySceneryRunTest, TheDriveKnocksTheBinOverAndTheCountIsKeptAcrossRuns) {
  TempDir save, fresh;
  const auto first = Timeline(save.Path());
  // (a first run's tour of the city may knock other props over before it, and the bin again once
  // it stands back up)
  EXPECT_GE(Count(first, "Prop \"Bin01\" knocked over (2 effects out), TotalCrashed "), 1);
  // The count is stored (the long drive knocks more props on its way).
  auto storedCount = [](const std::vector<std::string>& lines) {
    int stored = 0;
    for (const auto& line : lines)
      if (auto at = line.find("Stored crashed props: "); at != std::string::npos) stored = std::stoi(line.substr(at + 22));
    return stored;
  };
  const int firstStored = storedCount(first);
  EXPECT_GE(firstStored, 1);
  EXPECT_GE(Count(first, "Lake: boat ("), 3) << "every 10 s in the city";
  EXPECT_EQ(Timeline(fresh.Path()), first) << "one seed, one timeline";

  const auto second = Timeline(save.Path());
  // A prop knocked over in the next run (the car there starts elsewhere and may miss the bin) is
  // counted on from the stored total, which is kept.
  const std::string knocked = "knocked over (2 effects out), TotalCrashed ";
  for (const auto& line : second) {
    if (auto at = line.find(knocked); at != std::string::npos) {
      EXPECT_GT(std::stoi(line.substr(at + knocked.size())), firstStored) << line;
    }
  }
  EXPECT_GE(storedCount(second), firstStored);
}

}  // namespace
