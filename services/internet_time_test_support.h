#pragma once
// Tests of the timed bonuses run against a real time server on this device whose "Date" follows
// the game's calendar clock, which the test sets.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/game_timer.h"
#include "engine/log/debug.h"
#include "engine/platform/local_time_server.h"
#include "services/internet_time_settings.h"

namespace bonus_test {

/// Ticks of a UTC date and time.
inline std::int64_t At(int y, unsigned m, unsigned d, int hh = 0, int mm = 0, int ss = 0) {
  using namespace std::chrono;
  const sys_days day{year{y} / month{m} / std::chrono::day{d}};
  const std::int64_t seconds = day.time_since_epoch().count() * 86400LL + hh * 3600 + mm * 60 + ss;
  return GameTimer::UNIX_EPOCH_TICKS + seconds * 10000000LL;
}

constexpr std::int64_t TICKS_PER_SECOND = 10000000LL;

/// A running time server that the internet time asks, dated by `now`.
class TimeServer {
 public:
  TimeServer() {
    started = server.Start();
    GameTimer::SetClock([this] { return now; });
    server.SetClock([] { return GameTimer::Now(); });
    InternetTimeSettings::UseServer(server.Address());
  }
  ~TimeServer() {
    InternetTimeSettings::UseServer(std::nullopt);
    GameTimer::SetClock({});
  }
  TimeServer(const TimeServer&) = delete;
  TimeServer& operator=(const TimeServer&) = delete;

  engine::LocalTimeServer server;
  std::int64_t now = At(2022, 1, 5, 12);
  bool started = false;
};

/// The log lines written while it lives.
class LogLines {
 public:
  LogLines() : sink_(engine::Debug::AddSink([this](const engine::LogEntry& e) { lines.push_back(e.message); })) {}
  ~LogLines() { engine::Debug::RemoveSink(sink_); }
  LogLines(const LogLines&) = delete;
  LogLines& operator=(const LogLines&) = delete;
  int Count(const std::string& part) const {
    int n = 0;
    for (const auto& l : lines) n += l.find(part) != std::string::npos;
    return n;
  }
  std::vector<std::string> lines;

 private:
  int sink_;
};

}  // namespace bonus_test
