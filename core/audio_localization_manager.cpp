/*
 * Loads the clip a raw value names and keeps that name beside it for WriteRaw to return.
 */
#include "core/audio_localization_manager.h"

#include "engine/assets/resources.h"
#include "engine/audio/audio_clip.h"

namespace LocalizationWizard {

AudioClipData AudioLocalizationManager::ResolveRaw(const std::string& raw) const {
  return {engine::Resources::Load<engine::AudioClip>(raw), raw};
}

}  // namespace LocalizationWizard
