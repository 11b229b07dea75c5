#pragma once
// Dates as text in the invariant form "MM/dd/yyyy HH:mm:ss", in UTC, the same on every device
// and language (cloud slot descriptions, save times in the log).
#include <chrono>
#include <string>

namespace engine {

/// A UTC time as "MM/dd/yyyy HH:mm:ss". Times outside the years 1 to 9999 are clamped.
std::string InvariantDateText(std::chrono::sys_seconds utc);

}  // namespace engine
