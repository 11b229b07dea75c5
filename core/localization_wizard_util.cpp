/*
 * Turns an asset path into a resource name by cutting away the folders before it and the
 * extension.
 */
#include "core/localization_wizard_util.h"

namespace LocalizationWizard {

std::string LocalizationWizardUtil::GetResourceName(std::string_view assetPath) {
  constexpr std::string_view marker = "/Resources/";
  auto at = assetPath.find(marker);
  if (at == std::string_view::npos) return {};
  std::string_view rest = assetPath.substr(at + marker.size());
  // Without a dot, find gives npos and substr keeps the whole rest.
  return std::string(rest.substr(0, rest.find('.')));
}

}  // namespace LocalizationWizard
