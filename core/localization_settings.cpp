/*
 * Answers which languages are offered and which one is in use. The settings asset is looked up
 * once per world and then kept. The user's language is read from the key-value store, or chosen
 * and stored when no valid one is there; setting one stores it and then tells the managers.
 */
#include "core/localization_settings.h"

#include <algorithm>

#include "core/i_localization_manager.h"
#include "core/localization_wizard_util.h"
#include "engine/assets/resources.h"
#include "engine/log/debug.h"
#include "engine/reflect/fields.h"
#include "engine/runtime/world_local.h"
#include "engine/store/key_value_store.h"
#include "engine/widgets/sprite.h"

namespace LocalizationWizard {
namespace {
// A world's hold on the settings asset, and what it uses while the asset is missing.
struct SettingsCache {
  engine::Ref<LocalizationSettings> cached;
  LocalizationSettings fallback;
  bool logged = false;
};
}  // namespace

void LanguageState::Describe(engine::Fields& f) {
  f("name", name);
  f("language", language);
  f("icon", icon);
}

void LocalizationSettings::Describe(engine::Fields& f) {
  f("defaultLanguage", defaultLanguage);
  f("LanguageStates", LanguageStates);
}

LocalizationSettings& LocalizationSettings::GetSettings() {
  // Bound by reference, so the assignments below persist in the world's cache.
  auto& [cached, fallback, logged] = engine::WorldLocal<SettingsCache>();
  if (!cached) {
    cached.Reset(engine::Resources::Load<LocalizationSettings>(FILE_NAME));
    if (!cached) {
      // While the asset is missing each call tries the load again, but the error is logged once
      // per world.
      if (!logged) engine::Debug::LogError("Cannot load localization settings \"{0}\"", FILE_NAME);
      logged = true;
      return fallback;
    }
  }
  return *cached;
}

std::vector<SystemLanguage> LocalizationSettings::Languages() const {
  std::vector<SystemLanguage> out;
  for (auto& s : LanguageStates) out.push_back(s.language);
  return out;
}

std::map<SystemLanguage, engine::Sprite*> LocalizationSettings::Icons() const {
  std::map<SystemLanguage, engine::Sprite*> out;
  // emplace keeps the first icon if a language is listed twice.
  for (auto& s : LanguageStates) out.emplace(s.language, s.icon);
  return out;
}

SystemLanguage LocalizationSettings::UserLanguage() {
  auto& store = engine::KeyValueStore::Instance();
  const char* key = LocalizationWizardUtil::LANGUAGE_PREF_TAG;
  if (store.HasKey(key)) {
    std::string stored = store.GetString(key);
    if (auto language = SystemLanguageFromName(stored)) return *language;
    // Not final: the code below chooses a language and overwrites the unknown name.
    engine::Debug::LogWarning("Unknown stored language \"{0}\"; choosing again", stored);
  }
  const LocalizationSettings& settings = GetSettings();
  auto offered = settings.Languages();
  SystemLanguage device = DeviceLanguage::Get();
  // With English and German offered and English the default, a German device gets German and a
  // French one gets English.
  SystemLanguage chosen =
      std::find(offered.begin(), offered.end(), device) != offered.end() ? device : settings.defaultLanguage;
  // This getter writes: once stored, the choice holds even if the device language changes later.
  store.SetString(key, SystemLanguageName(chosen));
  return chosen;
}

void LocalizationSettings::SetUserLanguage(SystemLanguage language) {
  // Stored before the event is raised, because managers reload through UserLanguage() and would
  // otherwise load the old language again.
  engine::KeyValueStore::Instance().SetString(LocalizationWizardUtil::LANGUAGE_PREF_TAG, SystemLanguageName(language));
  ILocalizationManager::ChangeLanguage(language);
}

}  // namespace LocalizationWizard
