#include "core/text_localization.h"

#include "core/text_localization_manager.h"

std::string TextLocalization::Localize(std::string_view id) {
  auto* manager = LocalizationWizard::TextLocalizationManager::Instance();
  if (!manager || !manager->IsAvailable() || id.empty()) return std::string(id);
  std::string value = manager->GetValue(id);
  return value.empty() ? std::string(id) : value;
}
