/*
 * Keeps the language of the online rooms in the key-value store, saved by name, and chooses one
 * when the store has no usable name. That choice is written back through SetOnlineLanguage, so
 * later calls find it stored. The list of offered languages can be rebuilt from the game's
 * localization settings.
 */
#include "core/scriptable_language_rooms.h"

#include "core/localization_settings.h"
#include "engine/log/debug.h"
#include "engine/reflect/fields.h"
#include "engine/store/key_value_store.h"
#include "engine/widgets/sprite.h"

void RoomLanguageState::Describe(engine::Fields& f) {
  f("name", name);
  f("language", language);
  f("icon", icon);
}

void ScriptableLanguageRooms::Describe(engine::Fields& f) {
  f("defaultLanguage", defaultLanguage);
  f("LanguageStates", LanguageStates);
}

RoomLanguage ScriptableLanguageRooms::OnlineLanguage() const {
  auto& store = engine::KeyValueStore::Instance();
  if (store.HasKey(ONLINE_LANGUAGE_PREF_TAG)) {
    std::string stored = store.GetString(ONLINE_LANGUAGE_PREF_TAG);
    // A stored name that parses is returned even if LanguageStates does not hold it; the list only
    // filters the device language.
    if (auto language = RoomLanguageFromName(stored)) return *language;
    engine::Debug::LogWarning("Unknown stored room language \"{0}\"; choosing again", stored);
  }
  // Device languages and room languages share their values.
  auto device = static_cast<RoomLanguage>(DeviceLanguage::Get());
  RoomLanguage chosen = LanguageContains(device) ? device : defaultLanguage;
  // Also replaces an unknown stored name, so the warning above is not logged on every call.
  SetOnlineLanguage(chosen);
  return chosen;
}

void ScriptableLanguageRooms::SetOnlineLanguage(RoomLanguage language) const {
  engine::KeyValueStore::Instance().SetString(ONLINE_LANGUAGE_PREF_TAG, RoomLanguageName(language));
}

int ScriptableLanguageRooms::IndexOf(RoomLanguage language) const {
  for (std::size_t i = 0; i < LanguageStates.size(); ++i)
    if (LanguageStates[i].language == language) return static_cast<int>(i);
  return -1;
}

void ScriptableLanguageRooms::Adding() {
  LanguageStates.clear();
  // Languages are carried over by numeric value, so the settings' numbering must match
  // RoomLanguage.
  for (auto& s : LocalizationWizard::LocalizationSettings::GetSettings().LanguageStates)
    LanguageStates.push_back({s.name, static_cast<RoomLanguage>(s.language), s.icon});
}
