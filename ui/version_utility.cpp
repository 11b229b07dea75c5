/*
 * Splits a version text at its dots, converts the parts to 32-bit integers and formats them back.
 * Bad input ends in an exception, so a partly filled version is never returned.
 */
#include "ui/version_utility.h"

#include <charconv>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>

namespace {
std::int32_t ParsePart(std::string_view part) {
  std::int32_t value = 0;
  const char* begin = part.data();
  const char* end = begin + part.size();
  // std::from_chars accepts a minus sign but no plus, so a leading plus is skipped by hand.
  if (begin != end && *begin == '+') ++begin;
  const auto [ptr, ec] = std::from_chars(begin, end, value);
  if (ec == std::errc::result_out_of_range) throw std::out_of_range(fmt::format("Number out of range: {0}", part));
  // Stopping short of the end means trailing characters: "12a" stops at the "a". An empty part or
  // a lone plus fails here too.
  if (ec != std::errc() || ptr != end || begin == end)
    throw std::invalid_argument(fmt::format("Not a decimal integer: {0}", part));
  return value;
}
}  // namespace

std::string VersionUtility::Version::ToString() const { return fmt::format("{0}.{1}.{2}", major, minor, patch); }

std::string VersionUtility::Version::ToStringWithoutPatch() const { return fmt::format("{0}.{1}", major, minor); }

VersionUtility::Version VersionUtility::FromString(std::string_view text) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  for (;;) {
    const std::size_t dot = text.find('.', start);
    // Empty parts are kept: "1..3" passes the count of three and then fails in ParsePart.
    parts.push_back(text.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
    if (dot == std::string_view::npos) break;
    start = dot + 1;
  }
  if (parts.size() != 3) throw std::invalid_argument(fmt::format("Could not parse version: {0}", text));
  return {ParsePart(parts[0]), ParsePart(parts[1]), ParsePart(parts[2])};
}
