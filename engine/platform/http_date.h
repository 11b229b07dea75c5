#pragma once
// The date form web servers send in their "Date" header, for example
// "Sun, 06 Nov 1994 08:49:37 GMT": English names, 24-hour clock, always GMT. Times are ticks of
// 100 ns since 0001-01-01 00:00 UTC, the game's stored time unit.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class HttpDate {
 public:
  /// Ticks of 100 ns in one day.
  static constexpr std::int64_t TICKS_PER_DAY = 864000000000LL;
  /// Ticks from 0001-01-01 00:00 to 1970-01-01 00:00.
  static constexpr std::int64_t UNIX_EPOCH_TICKS = 621355968000000000LL;

  /// "ddd, dd MMM yyyy HH:mm:ss GMT" of the time (sub-second ticks dropped).
  static std::string Format(std::int64_t ticks);
  /// The time written in exactly that form; none for any other text, a date that does not
  /// exist or a weekday that does not match the date.
  static std::optional<std::int64_t> Parse(std::string_view text);
};

}  // namespace engine
