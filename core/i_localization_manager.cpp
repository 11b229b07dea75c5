/*
 * Holds one manager's parsed language file and swaps it when the language changes. Awake loads the
 * first file; OnEnable announces the current language and subscribes to the static event.
 * ChangeLanguage raises that event, and each subscribed manager reloads before it tells its own
 * listeners. Lookups and edits work on the data in memory, so a reload drops the edits.
 */
#include "core/i_localization_manager.h"

#include <unordered_set>

#include "core/localization_settings.h"
#include "engine/assets/asset.h"
#include "engine/assets/resources.h"
#include "engine/log/debug.h"
#include "engine/reflect/fields.h"

namespace LocalizationWizard {


void ILocalizationManager::Describe(engine::Fields& f) {
  f("fileName", fileName);
  f("onLanguageUpdated", onLanguageUpdated);
}

std::string ILocalizationManager::GetFileName(SystemLanguage language) const {
  return std::string(SystemLanguageName(language)) + "/" + fileName;
}

bool ILocalizationManager::LoadData() {
  std::string name = GetFileName(LocalizationSettings::UserLanguage());
  // Dropped before the load, so a missing or malformed file leaves the manager unavailable instead
  // of serving the previous language.
  data_.reset();
  const auto* text = engine::Resources::Load<engine::TextAsset>(name);
  if (!text) return false;
  data_ = LocalizationData::Parse(text->text, name);
  return data_ != nullptr;
}

std::optional<std::string> ILocalizationManager::GetRawValue(std::string_view id) const {
  if (!data_) {
    engine::Debug::LogError("LocalizationData has not been initialized! Call Create method first.");
    return std::nullopt;
  }
  if (id.empty()) {
    engine::Debug::LogError("Id cannot be null");
    return std::nullopt;
  }
  auto value = data_->Find(id);
  if (!value) engine::Debug::LogWarning("Cannot resolve id: {0}", std::string(id));
  return value;
}

void ILocalizationManager::ChangeLanguage(SystemLanguage language) { changeLanauageCallback.Raise(language); }

void ILocalizationManager::AddRawValue(std::string_view id, std::string_view raw) {
  // Adding works without a loaded file: an empty document is made first, and from then on
  // IsAvailable() is true.
  if (!data_) data_ = LocalizationData::Empty();
  data_->Set(id, raw);
}

bool ILocalizationManager::RemoveValue(std::string_view id) { return data_ && data_->Remove(id); }

std::vector<std::string> ILocalizationManager::GetKeys() const { return data_ ? data_->Keys() : std::vector<std::string>{}; }

// Files with the ids a, b and b, c give a, b, c; null files are skipped.
std::vector<std::string> ILocalizationManager::GetKeys(const std::vector<const LocalizationData*>& files) {
  std::vector<std::string> keys;
  std::unordered_set<std::string> seen;
  for (const LocalizationData* file : files)
    if (file)
      for (auto& k : file->Keys())
        if (seen.insert(k).second) keys.push_back(k);
  return keys;
}

void ILocalizationManager::Save() { engine::Debug::Log("Saving lang data available only in LudoEditor"); }

void ILocalizationManager::SynchronizeData() {
  // The editor writes an empty file per offered language here; the game has nowhere to write.
  Save();
  LoadData();
}

void ILocalizationManager::Awake() { LoadData(); }

void ILocalizationManager::OnEnable() {
  // Reaches entities that began listening before this manager was enabled.
  onLanguageUpdated.Invoke(LocalizationSettings::UserLanguage());
  changeLanauageCallback.Subscribe(this, &ILocalizationManager::OnChangeLanguage);
}

void ILocalizationManager::OnDisable() {
  changeLanauageCallback.Unsubscribe(this, &ILocalizationManager::OnChangeLanguage);
}

void ILocalizationManager::OnChangeLanguage(SystemLanguage language) {
  // Must come before Invoke, because listeners read the new values during it. LoadData takes the
  // language from the stored user choice, not from the argument, so the choice has to be stored
  // before the event is raised.
  LoadData();
  onLanguageUpdated.Invoke(language);
}

}  // namespace LocalizationWizard
