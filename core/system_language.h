#pragma once
// The languages a device can be set to, by the names the game stores and uses in paths
// ("English/Data"), and the device's own language.
#include <optional>
#include <string>
#include <string_view>

#include "engine/reflect/fields.h"

enum class SystemLanguage {
  Afrikaans = 0, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch,
  English, Estonian, Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic,
  Indonesian, Italian, Japanese, Korean, Latvian, Lithuanian, Norwegian, Polish, Portuguese, Romanian,
  Russian, SerboCroatian, Slovak, Slovenian, Spanish, Swedish, Thai, Turkish, Ukrainian, Vietnamese,
  ChineseSimplified, ChineseTraditional, Unknown
};

/// "English" for English; "Unknown" for a value outside the enumeration.
std::string_view SystemLanguageName(SystemLanguage language);
/// The language of that exact name; none for any other text.
std::optional<SystemLanguage> SystemLanguageFromName(std::string_view name);
/// The language of a POSIX locale ("ru_RU.UTF-8" gives Russian; "zh_TW" ChineseTraditional);
/// Unknown when the locale names no language of the enumeration.
SystemLanguage SystemLanguageFromLocale(std::string_view locale);

class DeviceLanguage {
 public:
  /// The device's language as the current world sees it: set by the program (or a test), else
  /// taken once from the environment's locale (LC_ALL, LC_MESSAGES, LANG).
  static SystemLanguage Get();
  static void Set(SystemLanguage language);
};

// Stored and read by name in data files: "defaultLanguage": "English".
template <>
struct engine::FieldIO<SystemLanguage> {
  static void Visit(Fields& f, const char* name, SystemLanguage& v) {
    std::string text(SystemLanguageName(v));
    f.String(name, text);
    if (f.IsReading() && (!name || f.Has(name))) {
      if (auto parsed = SystemLanguageFromName(text))
        v = *parsed;
      else
        f.Error(name, "unknown language \"" + text + "\"");
    }
  }
};
