#pragma once
// The base of localizable components (labels, sound sources): they fetch their value by ID from
// a compatible manager and apply it, again whenever that manager's language changes.
#include <string>
#include <string_view>

#include "core/system_language.h"
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"

namespace LocalizationWizard {

class ILocalizationManager;

class ILocalizableEntity : public engine::Behaviour {
 public:
  /// Set in the scene, or the first compatible manager of the scene once enabled.
  engine::Ref<ILocalizationManager> manager;
  std::string ID;

  void Describe(engine::Fields& f) override;

  void OnEnable() override;
  void OnDisable() override;
  virtual bool IsManagerCompatible(const ILocalizationManager* candidate) const = 0;
  /// Applies the value of id when the manager is compatible and available, else logs.
  virtual void Apply(std::string_view id) = 0;

 protected:
  /// The manager when it is compatible and has data.
  ILocalizationManager* UsableManager() const;
  void LogNotAvailable() const;

 private:
  void OnLanguageUpdated(SystemLanguage language);
  engine::Ref<ILocalizationManager> listening_;
};

}  // namespace LocalizationWizard
