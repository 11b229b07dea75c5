/*
 * Translates between SystemLanguage values, their names and locale codes, and remembers the device
 * language per world. DeviceLanguage::Get fills the world's slot from the environment on first
 * use, by way of SystemLanguageFromLocale. Set overwrites the same slot, so its value holds
 * whether it comes before or after the first Get.
 */
#include "core/system_language.h"

#include <array>
#include <cstdlib>

#include "engine/runtime/world_local.h"

namespace {
// Entry i names the enum value i, so the order must match SystemLanguage, and "Unknown" must stay
// last because SystemLanguageName falls back to the last entry.
constexpr std::array<std::string_view, 43> kNames = {
    "Afrikaans", "Arabic", "Basque", "Belarusian", "Bulgarian", "Catalan", "Chinese", "Czech", "Danish",
    "Dutch", "English", "Estonian", "Faroese", "Finnish", "French", "German", "Greek", "Hebrew",
    "Hungarian", "Icelandic", "Indonesian", "Italian", "Japanese", "Korean", "Latvian", "Lithuanian",
    "Norwegian", "Polish", "Portuguese", "Romanian", "Russian", "SerboCroatian", "Slovak", "Slovenian",
    "Spanish", "Swedish", "Thai", "Turkish", "Ukrainian", "Vietnamese", "ChineseSimplified",
    "ChineseTraditional", "Unknown"};

struct Iso {
  std::string_view code;
  SystemLanguage language;
};
// Several codes may lead to one language, as nb, nn and no do. Chinese has no row: "zh" alone does
// not tell the script, so SystemLanguageFromLocale decides it first.
constexpr Iso kIso[] = {
    {"af", SystemLanguage::Afrikaans}, {"ar", SystemLanguage::Arabic}, {"eu", SystemLanguage::Basque},
    {"be", SystemLanguage::Belarusian}, {"bg", SystemLanguage::Bulgarian}, {"ca", SystemLanguage::Catalan},
    {"cs", SystemLanguage::Czech}, {"da", SystemLanguage::Danish}, {"nl", SystemLanguage::Dutch},
    {"en", SystemLanguage::English}, {"et", SystemLanguage::Estonian}, {"fo", SystemLanguage::Faroese},
    {"fi", SystemLanguage::Finnish}, {"fr", SystemLanguage::French}, {"de", SystemLanguage::German},
    {"el", SystemLanguage::Greek}, {"he", SystemLanguage::Hebrew}, {"hu", SystemLanguage::Hungarian},
    {"is", SystemLanguage::Icelandic}, {"id", SystemLanguage::Indonesian}, {"it", SystemLanguage::Italian},
    {"ja", SystemLanguage::Japanese}, {"ko", SystemLanguage::Korean}, {"lv", SystemLanguage::Latvian},
    {"lt", SystemLanguage::Lithuanian}, {"nb", SystemLanguage::Norwegian}, {"nn", SystemLanguage::Norwegian},
    {"no", SystemLanguage::Norwegian}, {"pl", SystemLanguage::Polish}, {"pt", SystemLanguage::Portuguese},
    {"ro", SystemLanguage::Romanian}, {"ru", SystemLanguage::Russian}, {"sh", SystemLanguage::SerboCroatian},
    {"sr", SystemLanguage::SerboCroatian}, {"hr", SystemLanguage::SerboCroatian}, {"sk", SystemLanguage::Slovak},
    {"sl", SystemLanguage::Slovenian}, {"es", SystemLanguage::Spanish}, {"sv", SystemLanguage::Swedish},
    {"th", SystemLanguage::Thai}, {"tr", SystemLanguage::Turkish}, {"uk", SystemLanguage::Ukrainian},
    {"vi", SystemLanguage::Vietnamese}};

// A world's device language, once set or read.
struct DeviceChoice {
  // Empty means not asked yet; Unknown is a stored answer like the others.
  std::optional<SystemLanguage> language;
};
std::optional<SystemLanguage>& Override() { return engine::WorldLocal<DeviceChoice>().language; }
}  // namespace

std::string_view SystemLanguageName(SystemLanguage language) {
  // A negative value turns into a huge index here, so it also ends at "Unknown".
  auto i = static_cast<std::size_t>(language);
  return i < kNames.size() ? kNames[i] : kNames.back();
}

std::optional<SystemLanguage> SystemLanguageFromName(std::string_view name) {
  for (std::size_t i = 0; i < kNames.size(); ++i)
    if (kNames[i] == name) return static_cast<SystemLanguage>(i);
  return std::nullopt;
}

SystemLanguage SystemLanguageFromLocale(std::string_view locale) {
  // "pt_BR.UTF-8" is cut to "pt". Without a separator the whole text is the code, so "de" works
  // too. The comparison is case-sensitive.
  std::string_view code = locale.substr(0, locale.find_first_of("_.@-"));
  if (code == "zh") {
    // "zh_HK" and "zh-Hant" give ChineseTraditional; "zh_CN" and a bare "zh" give
    // ChineseSimplified.
    bool traditional = locale.find("TW") != std::string_view::npos || locale.find("HK") != std::string_view::npos ||
                       locale.find("Hant") != std::string_view::npos;
    return traditional ? SystemLanguage::ChineseTraditional : SystemLanguage::ChineseSimplified;
  }
  for (auto& iso : kIso)
    if (iso.code == code) return iso.language;
  return SystemLanguage::Unknown;
}

SystemLanguage DeviceLanguage::Get() {
  auto& language = Override();
  if (!language) {
    // Stored before the search, so that an environment without a locale is not read again on the
    // next call.
    language = SystemLanguage::Unknown;
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"})
      if (const char* value = std::getenv(var); value && *value) {
        // The first non-empty variable decides, even when it names no listed language: LC_ALL "C"
        // gives Unknown whatever LANG says.
        language = SystemLanguageFromLocale(value);
        break;
      }
  }
  return *language;
}

void DeviceLanguage::Set(SystemLanguage language) { Override() = language; }
