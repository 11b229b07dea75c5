/*
 * DecodeUtf8 holds the decoding rule, and the other functions walk a text through it, so
 * validation, counting and cutting agree on where characters end. It moves i forward on every
 * call, which is what ends their loops.
 */
#include "engine/text/utf8.h"

namespace engine {

char32_t DecodeUtf8(std::string_view s, std::size_t& i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char b0 = byte(i);
  if (b0 < 0x80) {
    ++i;
    return b0;
  }
  std::size_t len = 0;
  char32_t cp = 0;
  // The smallest code point that needs this length: C0 AF decodes to 0x2F, below 0x80, and is
  // refused as overlong.
  char32_t min = 0;
  if ((b0 & 0xE0) == 0xC0) {
    len = 2, cp = b0 & 0x1F, min = 0x80;
  } else if ((b0 & 0xF0) == 0xE0) {
    len = 3, cp = b0 & 0x0F, min = 0x800;
  } else if ((b0 & 0xF8) == 0xF0) {
    len = 4, cp = b0 & 0x07, min = 0x10000;
  } else {
    ++i;  // a continuation byte, or 0xF8..0xFF
    return 0xFFFD;
  }
  if (s.size() - i < len) {
    ++i;
    return 0xFFFD;
  }
  for (std::size_t k = 1; k < len; ++k) {
    const unsigned char b = byte(i + k);
    if ((b & 0xC0) != 0x80) {
      // Skips only the lead byte, so the byte that broke the sequence is decoded afresh: E2 82 'b'
      // gives two U+FFFD, then 'b'.
      ++i;
      return 0xFFFD;
    }
    cp = (cp << 6) | (b & 0x3F);
  }
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
    ++i;
    return 0xFFFD;
  }
  i += len;
  return cp;
}

std::size_t Utf8SequenceLength(std::string_view s, std::size_t i) {
  const std::size_t at = i;
  // A text may hold U+FFFD itself: only a one-byte step that is not ASCII marks an error.
  if (DecodeUtf8(s, i) == 0xFFFD && i == at + 1) return 0;
  return i - at;
}

bool IsValidUtf8(std::string_view s) {
  for (std::size_t i = 0, n = 0; i < s.size(); i += n)
    if ((n = Utf8SequenceLength(s, i)) == 0) return false;
  return true;
}

int Utf16Length(std::string_view s) {
  int n = 0;
  // An invalid byte counts as one unit, being decoded as U+FFFD.
  std::size_t i = 0;
  while (i < s.size()) n += DecodeUtf8(s, i) >= 0x10000 ? 2 : 1;
  return n;
}

std::size_t Utf8CutPoint(std::string_view s, int maxCharacters) {
  std::size_t i = 0;
  for (int count = 0; count < maxCharacters && i < s.size(); ++count) DecodeUtf8(s, i);
  return i;
}

}  // namespace engine
