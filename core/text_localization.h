#pragma once
// Texts of the current language for code: the value of an id, or the id itself.
#include <string>
#include <string_view>

#include "engine/log/format.h"

class TextLocalization {
 public:
  /// The text manager's value of the id; the id when there is no manager, no data, or no
  /// (or an empty) value. Never throws.
  static std::string Localize(std::string_view id);

  /// The format text of formatId filled with args ("{0}", "{1:00}", ...); formatId itself,
  /// unfilled, when it has no text. A format that asks for more values than given logs the error
  /// and shows the format text as it is, instead of failing.
  template <class... Args>
  static std::string LocalizeFormat(std::string_view formatId, const Args&... args) {
    std::string format = FormatText(formatId);
    if (format.empty()) return std::string(formatId);
    return engine::Format(format, args...);
  }

 private:
  /// The value of the id in the current language; empty when there is none.
  static std::string FormatText(std::string_view id);
};
