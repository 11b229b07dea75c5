#pragma once
// A manager of one kind of localized value: raw texts of the language file resolve to T.
#include <string>
#include <string_view>

#include "core/i_localization_manager.h"

namespace LocalizationWizard {

template <class T>
class LocalizationManager : public ILocalizationManager {
 public:
  virtual T ResolveRaw(const std::string& raw) const = 0;
  virtual std::string WriteRaw(const T& value) const = 0;
  /// What a lookup gives when the id has no value (not loaded, empty id, missing entry).
  virtual T Fallback(std::string_view id) const = 0;

  /// The value of the id in the current language, or the fallback (logged by GetRawValue).
  T GetValue(std::string_view id) const {
    auto raw = GetRawValue(id);
    return raw ? ResolveRaw(*raw) : Fallback(id);
  }
  void AddValue(std::string_view id, const T& value) { AddRawValue(id, WriteRaw(value)); }
};

}  // namespace LocalizationWizard
