#pragma once
// How amounts of money are kept in the saved game: Base64 (standard alphabet, padded) of the
// four little-endian bytes of a signed 32-bit integer. 5000 is "iBMAAA==", 5 is "BQAAAA==".
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class EncodedAmount {
 public:
  static std::string Encode(std::int32_t amount);
  /// The amount in the first four decoded bytes; none when the text is not Base64 of at least
  /// four bytes.
  [[nodiscard]] static std::optional<std::int32_t> Decode(std::string_view text);
};
