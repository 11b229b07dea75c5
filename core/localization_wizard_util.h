#pragma once
// Names and paths shared by the localization module.
#include <string>
#include <string_view>

namespace LocalizationWizard {

class LocalizationWizardUtil {
 public:
  static constexpr const char* FOLDER_NAME = "LocalizationWizard";
  static constexpr const char* RESOURCES_FOLDER_PATH = "Assets/LocalizationWizard/Resources";
  static constexpr const char* TYPE_ASSET = "asset";
  static constexpr const char* TYPE_XML = "xml";
  static constexpr const char* LANGUAGE_PREF_TAG = "application_current_language";

  /// The resource name of an asset path: the part after "Resources/" up to the first "." when
  /// the path has "/Resources/", else "".
  static std::string GetResourceName(std::string_view assetPath);
};

}  // namespace LocalizationWizard
