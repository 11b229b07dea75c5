/*
 * Splits an amount into bytes by shifting, lowest first, so the text does not depend on the
 * machine's byte order.
 */
#include "core/encoded_amount.h"

#include "engine/text/base64.h"

std::string EncodedAmount::Encode(std::int32_t amount) {
  const auto u = static_cast<std::uint32_t>(amount);
  const unsigned char bytes[4] = {static_cast<unsigned char>(u), static_cast<unsigned char>(u >> 8),
                                  static_cast<unsigned char>(u >> 16), static_cast<unsigned char>(u >> 24)};
  return engine::Base64Encode(bytes);
}

std::optional<std::int32_t> EncodedAmount::Decode(std::string_view text) {
  const auto bytes = engine::Base64Decode(text);
  if (!bytes || bytes->size() < 4) return std::nullopt;
  const std::vector<unsigned char>& b = *bytes;
  // The top byte is widened to unsigned first, because 128 or more shifted by 24 would not fit an
  // int.
  const std::uint32_t u = b[0] | (b[1] << 8) | (b[2] << 16) | (static_cast<std::uint32_t>(b[3]) << 24);
  return static_cast<std::int32_t>(u);
}
