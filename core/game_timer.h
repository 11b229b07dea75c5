#pragma once
// The calendar clock of the game (cool-downs, save times) and the frame-thinning flags that
// let periodic work skip frames.
#include <chrono>
#include <cstdint>
#include <functional>
#include <ratio>

/// A calendar time counted in ticks of 100 ns (the game's stored time unit).
using CalendarTime =
    std::chrono::time_point<std::chrono::system_clock, std::chrono::duration<std::int64_t, std::ratio<1, 10000000>>>;

class GameTimer {
 public:
  /// Ticks from 0001-01-01 00:00 to the Unix epoch.
  static constexpr std::int64_t UNIX_EPOCH_TICKS = 621355968000000000LL;

  /// The current UTC time in ticks of 100 ns since 0001-01-01 00:00.
  static std::int64_t Now();

  /// Replaces the calendar clock (recorded runs, tests); an empty function restores the
  /// system clock. The clock returns ticks like Now.
  static void SetClock(std::function<std::int64_t()> clock);

  /// A stored tick count as a calendar time, and back.
  static CalendarTime ToCalendarTime(std::int64_t ticks);
  static std::int64_t ToTicks(CalendarTime time);

  /// True on every 5th, 10th and 20th rendered frame (frame count divisible by 5, 10, 20).
  static bool ShortUpdateInterfal();
  static bool MediumUpdateInterfal();
  static bool LongUpdateInterval();
};
