#pragma once
// The current UTC time as a web server reports it in the "Date" header of its answer: a clock the
// player cannot set, which the timed bonuses count their days by. Each user makes its own; every
// call sends its own request, and its callbacks run on the main thread in a later frame, never
// after the object is gone.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "core/game_timer.h"

class InternetTime {
 public:
  /// Ticks of 100 ns in one day: a day number is ticks / TICKS_PER_DAY.
  static constexpr std::int64_t TICKS_PER_DAY = 864000000000LL;

  /// The last time fetched successfully; unset until the first success.
  std::optional<CalendarTime> UTCTime;

  /// Ticks of UTCTime (0 while unset).
  std::int64_t TimeSpan() const { return UTCTime ? GameTimer::ToTicks(*UTCTime) : 0; }

  /// Asks the time server. An answer with a success status and a readable "Date" sets UTCTime
  /// and calls success; anything else calls fail (an unreadable date is logged and UTCTime kept).
  /// Either callback may be empty. Never retries.
  void GetUtcTimeAsync(std::function<void()> success, std::function<void()> fail);

  /// The UTC day number of a tick count.
  static std::int64_t DayNumber(std::int64_t ticks) { return ticks / TICKS_PER_DAY; }
  /// The ticks of the UTC midnight that began the day of `ticks`.
  static std::int64_t DateOf(std::int64_t ticks) { return DayNumber(ticks) * TICKS_PER_DAY; }

 private:
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};
