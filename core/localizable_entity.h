#pragma once
// A localizable component whose values are T, served by a manager of type M.
#include <string_view>

#include "core/i_localizable_entity.h"

namespace LocalizationWizard {

template <class T, class M>
class LocalizableEntity : public ILocalizableEntity {
 public:
  virtual void ApplyValue(const T& value) = 0;

  bool IsManagerCompatible(const ILocalizationManager* candidate) const override {
    return dynamic_cast<const M*>(candidate) != nullptr;
  }
  void Apply(std::string_view id) override {
    if (!UsableManager()) {
      LogNotAvailable();
      return;
    }
    ApplyValue(GetItem(id));
  }
  /// The manager's value, or T{} without a usable manager.
  T GetItem(std::string_view id) const {
    auto* m = static_cast<const M*>(UsableManager());
    return m ? m->GetValue(id) : T{};
  }
};

}  // namespace LocalizationWizard
