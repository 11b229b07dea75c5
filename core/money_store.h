#pragma once
// Reading and writing one stored amount of the saved game in its encoded form, and the rules
// shared by both currencies (never read below 0, additions saturate).
#include <cstdint>
#include <optional>
#include <string>

class MoneyStore {
 public:
  /// The stored amount under key (the default when absent or unreadable), not below 0; the text
  /// read is kept in cache. An unreadable text is logged once per key and text.
  static std::int32_t Read(const std::string& key, std::int32_t defaultValue, std::optional<std::string>& cache);
  static void Write(const std::string& key, std::int32_t value, std::optional<std::string>& cache);
  /// balance + amount held within 0 and the largest 32-bit value.
  static std::int32_t SaturatingAdd(std::int32_t balance, std::int32_t amount);
};
