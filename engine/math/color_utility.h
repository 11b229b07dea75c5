#pragma once
// Colours as HTML hex text.
#include <string>
#include <string_view>

#include "engine/math/color.h"

namespace engine {

struct ColorUtility {
  /// Reads "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA" (hex digits of either case). Missing alpha
  /// is opaque. On failure returns false and leaves color untouched.
  static bool TryParseHtmlString(std::string_view html, Color& color);
  /// "RRGGBB", uppercase, no '#'.
  static std::string ToHtmlStringRGB(const Color& color);
  /// "RRGGBBAA", uppercase, no '#'.
  static std::string ToHtmlStringRGBA(const Color& color);
};

}  // namespace engine
