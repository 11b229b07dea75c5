/*
 * Converts room languages to names and back, trying the device languages first and the few room
 * ones after.
 */
#include "core/room_language.h"

std::string_view RoomLanguageName(RoomLanguage language) {
  int v = static_cast<int>(language);
  // Values 0 to 42 (Unknown) are shared with SystemLanguage and cast straight across; Philippines,
  // 43, is the first to reach the switch.
  if (v >= 0 && v <= static_cast<int>(SystemLanguage::Unknown)) return SystemLanguageName(static_cast<SystemLanguage>(v));
  switch (language) {
    case RoomLanguage::Philippines: return "Philippines";
    case RoomLanguage::Hindi: return "Hindi";
    case RoomLanguage::Urdu: return "Urdu";
    case RoomLanguage::Malaysia: return "Malaysia";
    default: return "Unknown";
  }
}

std::optional<RoomLanguage> RoomLanguageFromName(std::string_view name) {
  if (auto l = SystemLanguageFromName(name)) return static_cast<RoomLanguage>(*l);
  // Both spellings give 18, so a value read as Hugarian is written back as Hungarian.
  if (name == "Hugarian") return RoomLanguage::Hugarian;
  for (RoomLanguage l : {RoomLanguage::Philippines, RoomLanguage::Hindi, RoomLanguage::Urdu, RoomLanguage::Malaysia})
    if (RoomLanguageName(l) == name) return l;
  return std::nullopt;
}
