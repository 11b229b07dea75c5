// The console sink with standard output and standard error going to one file, as a run's log
// does: lines stay whole and in the order they were logged.
#include "engine/log/debug.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace engine {
namespace {

TEST(DebugConsoleTest, WarningsAndErrorsKeepTheirPlaceAmongBufferedLines) {
  const std::string path =
      (std::filesystem::temp_directory_path() / ("drivo_console_" + std::to_string(getpid()) + ".log")).string();
  std::vector<std::string> expected;
  for (int i = 0; i < 300; ++i) {
    // About 11 kB in all: the buffer's edges fall inside lines.
    if (i % 50 == 49) expected.push_back((i % 100 == 99 ? "error: " : "warning: ") + std::string("problem ") + std::to_string(i));
    else expected.push_back("[" + std::to_string(i) + " s] a line of the timeline........");
  }
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(fd, STDOUT_FILENO);
    dup2(fd, STDERR_FILENO);
    static char buffer[4096];
    std::setvbuf(stdout, buffer, _IOFBF, sizeof buffer);
    for (int i = 0; i < 300; ++i) {
      LogEntry entry;
      entry.type = i % 50 != 49 ? LogType::Log : i % 100 == 99 ? LogType::Error : LogType::Warning;
      entry.message = i % 50 == 49 ? "problem " + std::to_string(i) : "[" + std::to_string(i) + " s] a line of the timeline........";
      Debug::PrintToConsole(entry);
    }
    std::fflush(stdout);
    _exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  std::filesystem::remove(path);
  EXPECT_EQ(lines, expected);
}

}  // namespace
}  // namespace engine
