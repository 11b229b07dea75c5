// main() of every test program. Log lines are kept quiet unless DRIVO_TEST_LOG is set,
// so that test output stays readable; tests read the log through engine::LogCapture.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/log/debug.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (std::getenv("DRIVO_TEST_LOG")) engine::Debug::AddSink(engine::Debug::PrintToConsole);
  return RUN_ALL_TESTS();
}
