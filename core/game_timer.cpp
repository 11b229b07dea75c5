/*
 * Supplies the game's time in 100 ns ticks, from a replaceable clock or else the system clock, and
 * turns the frame count into flags for periodic work.
 */
#include "core/game_timer.h"

#include "engine/runtime/time.h"

namespace {
std::function<std::int64_t()>& Clock() {
  static std::function<std::int64_t()> clock;
  return clock;
}
}  // namespace

std::int64_t GameTimer::Now() {
  if (Clock()) return Clock()();
  return ToTicks(std::chrono::time_point_cast<CalendarTime::duration>(std::chrono::system_clock::now()));
}

void GameTimer::SetClock(std::function<std::int64_t()> clock) { Clock() = std::move(clock); }

CalendarTime GameTimer::ToCalendarTime(std::int64_t ticks) {
  // A count equal to UNIX_EPOCH_TICKS gives the Unix epoch itself; 10000000 ticks more give one
  // second after it.
  return CalendarTime(CalendarTime::duration(ticks - UNIX_EPOCH_TICKS));
}

std::int64_t GameTimer::ToTicks(CalendarTime time) { return time.time_since_epoch().count() + UNIX_EPOCH_TICKS; }

bool GameTimer::ShortUpdateInterfal() { return engine::Time::frameCount() % 5 == 0; }
bool GameTimer::MediumUpdateInterfal() { return engine::Time::frameCount() % 10 == 0; }
bool GameTimer::LongUpdateInterval() { return engine::Time::frameCount() % 20 == 0; }
