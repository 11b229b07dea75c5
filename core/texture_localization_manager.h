#pragma once
// The manager of localized textures: a raw value names a texture resource (a sign or a logo
// drawn in the player's language).
#include "core/localization_manager.h"

namespace engine {
class Texture2D;
}

namespace LocalizationWizard {

struct TextureData {
  engine::Texture2D* texture = nullptr;
  std::string path;
};

class TextureLocalizationManager final : public LocalizationManager<TextureData> {
 public:
  /// The texture resource named raw; without one, a warning and no texture (path kept).
  TextureData ResolveRaw(const std::string& raw) const override;
  std::string WriteRaw(const TextureData& value) const override { return value.path; }
  TextureData Fallback(std::string_view) const override { return {}; }
};

}  // namespace LocalizationWizard
