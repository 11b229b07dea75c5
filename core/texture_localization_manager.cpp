/*
 * Loads the texture a raw value names and pairs it with that name, so WriteRaw gives the same
 * string back even after a failed load.
 */
#include "core/texture_localization_manager.h"

#include "engine/assets/resources.h"
#include "engine/log/debug.h"
#include "engine/render/texture2d.h"

namespace LocalizationWizard {

TextureData TextureLocalizationManager::ResolveRaw(const std::string& raw) const {
  auto* texture = engine::Resources::Load<engine::Texture2D>(raw);
  if (!texture) engine::Debug::LogWarning("Cannot load localized texture {0}", raw);
  return {texture, raw};
}

}  // namespace LocalizationWizard
