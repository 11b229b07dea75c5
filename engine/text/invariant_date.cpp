/*
 * Formats a UTC time as fixed-width numbers, clamping it first so that the year fits four digits.
 */
#include "engine/text/invariant_date.h"

#include <cstdio>

namespace engine {

std::string InvariantDateText(std::chrono::sys_seconds utc) {
  using namespace std::chrono;
  constexpr sys_days first{year{1} / January / 1};
  constexpr sys_days last{year{9999} / December / 31};
  sys_seconds secs = utc;
  if (secs < first) secs = first;
  // `last` is midnight starting 31 December, so the latest time is 23:59:59 that day.
  if (secs >= last + days{1}) secs = last + days{1} - seconds{1};
  // Floor rounds to the earlier day, so times before 1970 still leave a non-negative clock.
  const sys_days day = floor<days>(secs);
  const year_month_day ymd{day};
  const hh_mm_ss<seconds> clock{secs - day};
  char text[32];
  std::snprintf(text, sizeof text, "%02u/%02u/%04d %02d:%02d:%02d", static_cast<unsigned>(ymd.month()),
                static_cast<unsigned>(ymd.day()), static_cast<int>(ymd.year()), static_cast<int>(clock.hours().count()),
                static_cast<int>(clock.minutes().count()), static_cast<int>(clock.seconds().count()));
  return text;
}

}  // namespace engine
