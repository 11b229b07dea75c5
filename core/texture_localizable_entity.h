#pragma once
// A renderer whose texture comes from the texture localization manager.
#include <string>

#include "core/localizable_entity.h"
#include "core/texture_localization_manager.h"

namespace LocalizationWizard {

class TextureLocalizableEntity final : public LocalizableEntity<TextureData, TextureLocalizationManager> {
 public:
  /// The slot of the renderer's materials that takes the texture.
  int materialndex = 0;
  /// The material's texture property.
  std::string textureName = "_MainTex";
  /// Writes the shared material (every renderer using it changes) instead of this renderer's copy.
  bool useSharedMaterial = false;

  void Describe(engine::Fields& f) override;
  /// Sets the texture on the chosen material; without a texture, a renderer or that slot it
  /// logs and keeps what is shown.
  void ApplyValue(const TextureData& value) override;
};

}  // namespace LocalizationWizard
