#pragma once
// A label whose text comes from the text manager.
#include "core/localizable_entity.h"
#include "core/text_localization_manager.h"

namespace LocalizationWizard {

class TextLocalizableEntity final : public LocalizableEntity<std::string, TextLocalizationManager> {
 public:
  void ApplyValue(const std::string& value) override;
};

}  // namespace LocalizationWizard
