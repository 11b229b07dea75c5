#pragma once
// The languages of the online rooms: the device languages plus a few the rooms offer besides,
// by the names stored as room properties. Hugarian is a second name of Hungarian.
#include <optional>
#include <string_view>

#include "core/system_language.h"
#include "engine/reflect/fields.h"

enum class RoomLanguage {
  Afrikaans = 0, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch,
  English, Estonian, Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic,
  Indonesian, Italian, Japanese, Korean, Latvian, Lithuanian, Norwegian, Polish, Portuguese, Romanian,
  Russian, SerboCroatian, Slovak, Slovenian, Spanish, Swedish, Thai, Turkish, Ukrainian, Vietnamese,
  ChineseSimplified, ChineseTraditional, Unknown, Philippines, Hindi, Urdu, Malaysia,
  Hugarian = Hungarian
};

/// "Hungarian" for 18; "Unknown" outside the enumeration.
std::string_view RoomLanguageName(RoomLanguage language);
/// The language of that name (both names of 18 are accepted); none for any other text.
std::optional<RoomLanguage> RoomLanguageFromName(std::string_view name);

template <>
struct engine::FieldIO<RoomLanguage> {
  static void Visit(Fields& f, const char* name, RoomLanguage& v) {
    std::string text(RoomLanguageName(v));
    f.String(name, text);
    if (f.IsReading() && (!name || f.Has(name))) {
      if (auto parsed = RoomLanguageFromName(text))
        v = *parsed;
      else
        f.Error(name, "unknown language \"" + text + "\"");
    }
  }
};
