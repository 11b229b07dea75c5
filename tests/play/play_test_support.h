#pragma once
// Helpers of the record and replay tests: record files as lines, and the calendar time every
// recording starts at, so that two recordings of the same run are the same file.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/game_timer.h"

namespace play_test {

/// The lines of a text file, without their line breaks.
inline std::vector<std::string> Lines(const std::filesystem::path& p) {
  std::vector<std::string> out;
  std::ifstream in(p, std::ios::binary);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

inline void WriteLines(const std::filesystem::path& p, const std::vector<std::string>& lines) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  for (const auto& l : lines) out << l << '\n';
}

/// Stops the calendar clock at 2026-01-01 00:00 UTC until a session (or SetClock({})) replaces it.
inline void FixCalendarClock() {
  GameTimer::SetClock([] { return GameTimer::UNIX_EPOCH_TICKS + 1767225600LL * 10000000; });
}

}  // namespace play_test
