/*
 * Translates between colours and HTML hex text, with Color32 as the step between floats and
 * digits. Parsing checks the length and all digits before it writes the output; writing relies on
 * the rounding and clamping of the byte conversion.
 */
#include "engine/math/color_utility.h"

#include <cstdint>

namespace engine {

namespace {

// Gives 0..15, or -1 for a character that is not a hex digit, which the parser takes as failure.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

void AppendHex(std::string& out, std::uint8_t byte) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  // High half first: 128 is written as 8, then 0.
  out.push_back(kDigits[byte >> 4]);
  out.push_back(kDigits[byte & 0xF]);
}

}  // namespace

bool ColorUtility::TryParseHtmlString(std::string_view html, Color& color) {
  // The size test must come first, since front() on an empty view is undefined.
  if (html.size() < 2 || html.front() != '#') return false;
  const std::string_view hex = html.substr(1);
  const std::size_t n = hex.size();
  if (n != 3 && n != 4 && n != 6 && n != 8) return false;
  int digits[8];
  for (std::size_t i = 0; i < n; ++i) {
    digits[i] = HexDigit(hex[i]);
    if (digits[i] < 0) return false;
  }
  // Alpha starts opaque and is overwritten when the text has four or eight digits.
  std::uint8_t bytes[4] = {0, 0, 0, 255};
  if (n <= 4) {
    // Short form: each digit doubles (#F80 == #FF8800).
    for (std::size_t i = 0; i < n; ++i) bytes[i] = static_cast<std::uint8_t>(digits[i] * 17);
  } else {
    for (std::size_t i = 0; i < n / 2; ++i) {
      bytes[i] = static_cast<std::uint8_t>(digits[2 * i] * 16 + digits[2 * i + 1]);
    }
  }
  // Reached after the whole text has passed, so a failure leaves the caller's colour alone.
  color = Color32(bytes[0], bytes[1], bytes[2], bytes[3]);
  return true;
}

std::string ColorUtility::ToHtmlStringRGB(const Color& color) {
  const Color32 c = color;
  std::string out;
  AppendHex(out, c.r);
  AppendHex(out, c.g);
  AppendHex(out, c.b);
  return out;
}

std::string ColorUtility::ToHtmlStringRGBA(const Color& color) {
  const Color32 c = color;
  std::string out = ToHtmlStringRGB(color);
  AppendHex(out, c.a);
  return out;
}

}  // namespace engine
