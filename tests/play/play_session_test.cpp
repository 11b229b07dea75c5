/*
 * Runs the option parser over argument lists and then whole sessions in-process, on the shipped
 * data and on an empty folder. A session is judged from outside, by the code RunSession returns
 * and by the lines a LogCapture collects, so each capture is set up before the run it watches.
 */
#include "apps/drivo/play_session.h"

#include <gtest/gtest.h>

#include "engine/log/debug.h"
#include "engine/runtime/application.h"
#include "engine/testing/test_support.h"

namespace {

TEST(PlaySessionTest, OptionsAreParsedAndBadOnesRefused) {
  struct Case {
    std::vector<const char*> args;
    bool ok;
  } cases[] = {
      {{"drivo", "--data", "d", "--save", "s", "--seed", "7", "--fps", "30", "--seconds", "5"}, true},
      {{"drivo", "--seed", "x"}, false},
      {{"drivo", "--fps", "0"}, false},
      {{"drivo", "--seconds", "-1"}, false},
      {{"drivo", "--data"}, false},
      {{"drivo", "--what"}, false},
  };
  for (auto& c : cases) {
    drivo::SessionOptions o;
    std::string error;
    // args[0] stands for the program name as in main, so args[1] is the option that names a
    // failing case.
    EXPECT_EQ(drivo::ParseOptions(static_cast<int>(c.args.size()), const_cast<char**>(c.args.data()), o, error), c.ok)
        << c.args[1];
    if (c.ok) {
      EXPECT_EQ(o.seed, 7);
      EXPECT_FLOAT_EQ(o.frameRate, 30);
      EXPECT_FLOAT_EQ(*o.seconds, 5);
    } else {
      EXPECT_FALSE(error.empty());
    }
  }
}

TEST(PlaySessionTest, ASessionOnTheShippedDataStartsItsSceneAndEnds) {
  engine::testing::TempDir save;
  engine::LogCapture log;
  drivo::SessionOptions o;
  o.dataPath = engine::testing::DataPath();
  o.savePath = save.Path();
  o.seconds = 3;
  EXPECT_EQ(drivo::RunSession(o), 0);
  EXPECT_TRUE(log.Contains("Scene \"startup\" started"));
  // frameRate is left at its default here, so 180 frames over 3 s means 60 frames a second.
  EXPECT_TRUE(log.Contains("Session ended after 3.00 s of game time (180 frames)"));
  EXPECT_EQ(log.Count(engine::LogType::Error), 0);
}

TEST(PlaySessionTest, ADataFolderWithoutScenesFailsWithALogLine) {
  engine::testing::TempDir empty;
  engine::LogCapture log;
  drivo::SessionOptions o;
  o.dataPath = empty.Path();
  o.savePath = empty.Path();
  o.seconds = 1;
  EXPECT_EQ(drivo::RunSession(o), 1);
  EXPECT_TRUE(log.Contains("No scene to start"));
}

}  // namespace
