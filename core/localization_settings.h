#pragma once
// The offered languages (configuration asset "Settings") and the game's current language,
// chosen once from the device's language and then kept in the key-value store.
#include <map>
#include <string>
#include <vector>

#include "core/system_language.h"
#include "engine/assets/asset.h"

namespace engine {
class Sprite;
}

namespace LocalizationWizard {

struct LanguageState {
  /// Display name ("Русский").
  std::string name;
  SystemLanguage language = SystemLanguage::English;
  engine::Sprite* icon = nullptr;
  void Describe(engine::Fields& f);
};

class LocalizationSettings final : public engine::Asset {
 public:
  static constexpr const char* FILE_NAME = "Settings";
  static constexpr const char* SETTINGS_PATH = "Assets/LocalizationWizard/Resources/Settings.asset";

  SystemLanguage defaultLanguage = SystemLanguage::English;
  std::vector<LanguageState> LanguageStates;

  void Describe(engine::Fields& f) override;

  /// The asset, loaded on first use and kept; a missing asset gives a default one (nothing
  /// offered, English) with one error line.
  static LocalizationSettings& GetSettings();
  /// The language of every state, in order.
  std::vector<SystemLanguage> Languages() const;
  std::map<SystemLanguage, engine::Sprite*> Icons() const;

  /// The stored language; on first use (or when the stored name is not a language) the device's
  /// language when it is offered, else defaultLanguage, stored.
  static SystemLanguage UserLanguage();
  /// Stores the language and tells every enabled manager.
  static void SetUserLanguage(SystemLanguage language);
};

}  // namespace LocalizationWizard
