#pragma once
// The stable hash that turns a stored value's name into its key. The rule is part of the
// stored format (keys already on players' devices and in cloud saves depend on it), so it is
// fixed bit for bit and never depends on the platform, the process or the run.
//
// Texts are hashed as UTF-16 code units: a UTF-8 text is decoded on the fly (a byte that
// starts no valid sequence counts as U+FFFD), a character outside the basic plane counts as its
// two surrogate units. Nothing is allocated except the text form's result.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/text/utf8.h"

class StringExtensions {
 public:
  /// The signed 32-bit hash of a UTF-8 text.
  static std::int32_t GetStableHashCode(std::string_view text) {
    Hasher h;
    std::size_t i = 0;
    while (i < text.size()) {
      char32_t cp = engine::DecodeUtf8(text, i);
      if (cp >= 0x10000) {
        cp -= 0x10000;
        if (!h.Feed(static_cast<char16_t>(0xD800 + (cp >> 10)))) break;
        if (!h.Feed(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)))) break;
      } else if (!h.Feed(static_cast<char16_t>(cp))) {
        break;
      }
    }
    return h.Result();
  }

  /// The same hash of a text given as UTF-16 code units.
  static std::int32_t GetStableHashCode(std::u16string_view text) {
    Hasher h;
    for (char16_t unit : text)
      if (!h.Feed(unit)) break;
    return h.Result();
  }

  /// The decimal text of GetStableHashCode ("player_money" gives "929481820").
  static std::string GetStableHashString(std::string_view text) {
    return std::to_string(GetStableHashCode(text));
  }
  static std::string GetStableHashString(std::u16string_view text) {
    return std::to_string(GetStableHashCode(text));
  }

 private:
  // Even code units feed the first accumulator, odd ones the second; a zero unit ends the walk.
  struct Hasher {
    std::uint32_t h1 = 5381;
    std::uint32_t h2 = 5381;
    bool odd = false;
    bool Feed(char16_t unit) {
      if (unit == 0) return false;
      std::uint32_t& h = odd ? h2 : h1;
      h = (h * 33u) ^ static_cast<std::uint32_t>(unit);
      odd = !odd;
      return true;
    }
    std::int32_t Result() const { return static_cast<std::int32_t>(h1 + h2 * 1566083941u); }
  };
};
