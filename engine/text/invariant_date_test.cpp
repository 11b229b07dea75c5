/*
 * Runs one table of times through InvariantDateText: ordinary values, the epoch, a leap day and
 * both clamped ends.
 */
#include "engine/text/invariant_date.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(InvariantDateTest, UtcTimesReadTheSameEverywhere) {
  using namespace std::chrono;
  struct Case {
    sys_seconds time;
    const char* text;
  };
  for (const Case& c : {
           // Day 30 cannot pass for a month, so swapped fields would show; hour 13 proves the
           // 24-hour clock.
           Case{sys_days{year{2026} / December / 30} + hours{13} + minutes{45} + seconds{7}, "12/30/2026 13:45:07"},
           Case{sys_days{year{1970} / January / 1}, "01/01/1970 00:00:00"},
           Case{sys_days{year{2024} / February / 29} + hours{23} + minutes{59} + seconds{59}, "02/29/2024 23:59:59"},
           Case{sys_days{year{1} / January / 1}, "01/01/0001 00:00:00"},
           Case{sys_days{year{-5} / January / 1}, "01/01/0001 00:00:00"},
           Case{sys_days{year{12000} / June / 1}, "12/31/9999 23:59:59"},
       })
    EXPECT_EQ(InvariantDateText(c.time), c.text);
}

}  // namespace
}  // namespace engine
