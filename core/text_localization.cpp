/*
 * FormatText asks the current world's manager and yields an empty text without one; Localize then
 * falls back to the id.
 */
#include "core/text_localization.h"

#include "core/text_localization_manager.h"

std::string TextLocalization::FormatText(std::string_view id) {
  auto* manager = LocalizationWizard::TextLocalizationManager::Instance();
  if (!manager || !manager->IsAvailable() || id.empty()) return {};
  return manager->GetValue(id);
}

std::string TextLocalization::Localize(std::string_view id) {
  std::string value = FormatText(id);
  return value.empty() ? std::string(id) : value;
}
