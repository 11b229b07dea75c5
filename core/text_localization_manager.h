#pragma once
// The manager of the game's texts; Instance is what TextLocalization::Localize reads.
#include "core/localization_manager.h"

namespace LocalizationWizard {

class TextLocalizationManager final : public LocalizationManager<std::string> {
 public:
  /// The current world's last created text manager (null when none lives).
  static TextLocalizationManager* Instance();

  std::string ResolveRaw(const std::string& raw) const override { return raw; }
  std::string WriteRaw(const std::string& value) const override { return value; }
  /// The id itself, so a missing text shows its key rather than nothing.
  std::string Fallback(std::string_view id) const override { return std::string(id); }

  void Awake() override;
  void OnDestroy() override;
};

}  // namespace LocalizationWizard
