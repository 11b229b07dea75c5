#pragma once
// Version numbers of the form major.minor.patch: the patch notes compare the installed one with
// the one the player last ran, and the online rooms match players by major and minor number.
#include <cstdint>
#include <string>
#include <string_view>

class VersionUtility {
 public:
  struct Version {
    std::int32_t major = 0;
    std::int32_t minor = 0;
    std::int32_t patch = 0;

    /// "major.minor.patch".
    std::string ToString() const;
    /// "major.minor".
    std::string ToStringWithoutPatch() const;
    bool operator==(const Version&) const = default;
  };

  /// Parses "major.minor.patch"; throws std::invalid_argument "Could not parse version: {text}"
  /// unless there are exactly three parts, and the number parser's error for a part that is not a
  /// decimal integer.
  static Version FromString(std::string_view text);
};
