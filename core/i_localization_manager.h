#pragma once
// The base of localization managers: each holds the language file of one kind of value (texts,
// sound clips) for the current language and reloads it when the language changes.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/localization_data.h"
#include "core/system_language.h"
#include "engine/object/behaviour.h"
#include "engine/runtime/world_event.h"
#include "engine/widgets/scene_event.h"

namespace LocalizationWizard {

class ILocalizationManager : public engine::Behaviour {
 public:
  /// The file name after the language folder: "English/Data".
  std::string fileName = "Data";
  /// Raised with the language after every (re)load and when enabled.
  engine::SceneEvent<SystemLanguage> onLanguageUpdated;

  /// Reaches every enabled manager when the game's language changes.
  static inline engine::WorldEvent<SystemLanguage> changeLanauageCallback;

  void Describe(engine::Fields& f) override;

  /// "{language}/{fileName}".
  virtual std::string GetFileName(SystemLanguage language) const;
  /// Loads the file of the current language; false (no data) when there is none or it is malformed.
  bool LoadData();
  bool IsAvailable() const { return data_ != nullptr; }
  LocalizationData* Data() const { return data_.get(); }

  /// The raw text of an id; none, with one log line, when there is no data, the id is empty or
  /// the file has no such entry. Never throws.
  std::optional<std::string> GetRawValue(std::string_view id) const;

  /// Raises changeLanauageCallback.
  static void ChangeLanguage(SystemLanguage language);

  // Editing, in memory only.
  void AddRawValue(std::string_view id, std::string_view raw);
  bool RemoveValue(std::string_view id);
  std::vector<std::string> GetKeys() const;
  /// The ids of several files, without repeats, in first-seen order.
  static std::vector<std::string> GetKeys(const std::vector<const LocalizationData*>& files);
  /// Writes nothing in the game.
  void Save();
  /// Gives every offered language an empty file in memory and reloads.
  void SynchronizeData();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnChangeLanguage(SystemLanguage language);
  std::unique_ptr<LocalizationData> data_;
};

}  // namespace LocalizationWizard
