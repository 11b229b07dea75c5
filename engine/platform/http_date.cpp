/*
 * Converts between 100 ns tick counts and the 29-character GMT date text. Both directions pass
 * through whole seconds since 1970 and the std::chrono calendar types, and they share the two name
 * tables, so text from one can be read by the other. Parse checks layout, then ranges, then the
 * calendar, and gives nothing at the first failure.
 */
#include "engine/platform/http_date.h"

#include <array>
#include <chrono>
#include <cstdio>

namespace engine {
namespace {

// Sunday comes first because weekday::c_encoding() counts from Sunday = 0; Format indexes with it
// and Parse compares against it.
constexpr std::array<const char*, 7> kDays = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr std::array<const char*, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                 "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr std::int64_t kTicksPerSecond = 10000000;

int IndexOf(std::string_view name, const auto& names) {
  for (std::size_t i = 0; i < names.size(); ++i)
    if (name == names[i]) return static_cast<int>(i);
  return -1;
}

// Exactly `count` digits at `pos`, else -1.
int Digits(std::string_view text, std::size_t pos, std::size_t count) {
  // There is no bounds check here, so the caller must know that pos + count lies within the text;
  // Parse checks the length first.
  int value = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const char c = text[pos + i];
    if (c < '0' || c > '9') return -1;
    value = value * 10 + (c - '0');
  }
  return value;
}

}  // namespace

std::string HttpDate::Format(std::int64_t ticks) {
  using namespace std::chrono;
  std::int64_t seconds = (ticks - UNIX_EPOCH_TICKS) / kTicksPerSecond;
  // Division truncates toward zero, so times before 1970 need a step down: one tick before the
  // epoch gives 0 remainder -1, which becomes second -1, 23:59:59 on 31 December 1969.
  if ((ticks - UNIX_EPOCH_TICKS) % kTicksPerSecond < 0) --seconds;
  const sys_seconds at{std::chrono::seconds(seconds)};
  const sys_days day = floor<days>(at);
  const year_month_day date{day};
  const hh_mm_ss<std::chrono::seconds> time{at - day};
  char out[64];
  std::snprintf(out, sizeof out, "%s, %02u %s %04d %02d:%02d:%02d GMT", kDays[weekday{day}.c_encoding()],
                static_cast<unsigned>(date.day()), kMonths[static_cast<unsigned>(date.month()) - 1],
                static_cast<int>(date.year()), static_cast<int>(time.hours().count()),
                static_cast<int>(time.minutes().count()), static_cast<int>(time.seconds().count()));
  return out;
}

std::optional<std::int64_t> HttpDate::Parse(std::string_view text) {
  using namespace std::chrono;
  // "Sun, 06 Nov 1994 08:49:37 GMT"
  if (text.size() != 29 || text.substr(3, 2) != ", " || text[7] != ' ' || text[11] != ' ' || text[16] != ' ' ||
      text[19] != ':' || text[22] != ':' || text.substr(25) != " GMT")
    return std::nullopt;
  const int weekdayIndex = IndexOf(text.substr(0, 3), kDays);
  const int monthIndex = IndexOf(text.substr(8, 3), kMonths);
  const int dd = Digits(text, 5, 2), yyyy = Digits(text, 12, 4);
  const int hh = Digits(text, 17, 2), mm = Digits(text, 20, 2), ss = Digits(text, 23, 2);
  // A yyyy below 1 covers both the -1 of a non-digit and year 0000, which lies before tick 0.
  // Second 60 is refused too.
  if (weekdayIndex < 0 || monthIndex < 0 || dd < 0 || yyyy < 1 || hh < 0 || hh > 23 || mm < 0 || mm > 59 || ss < 0 ||
      ss > 59)
    return std::nullopt;
  const year_month_day date{year{yyyy}, month{static_cast<unsigned>(monthIndex + 1)}, day{static_cast<unsigned>(dd)}};
  // This must precede the conversion to sys_days, which would turn 30 February 1994 into 2 March
  // instead of failing.
  if (!date.ok()) return std::nullopt;
  const sys_days dayStart{date};
  if (weekday{dayStart}.c_encoding() != static_cast<unsigned>(weekdayIndex)) return std::nullopt;
  // For 06 Nov 1994 08:49:37 this is 9075 days * 86400 + 31777 = 784111777 seconds.
  const std::int64_t seconds = dayStart.time_since_epoch().count() * 86400LL + hh * 3600LL + mm * 60LL + ss;
  return UNIX_EPOCH_TICKS + seconds * kTicksPerSecond;
}

}  // namespace engine
