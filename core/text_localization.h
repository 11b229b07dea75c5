#pragma once
// Texts of the current language for code: the value of an id, or the id itself.
#include <string>
#include <string_view>

class TextLocalization {
 public:
  /// The text manager's value of the id; the id when there is no manager, no data, or no
  /// (or an empty) value. Never throws.
  static std::string Localize(std::string_view id);
};
