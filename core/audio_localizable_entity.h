#pragma once
// A sound source whose clip comes from the audio localization manager.
#include "core/audio_localization_manager.h"
#include "core/localizable_entity.h"

namespace LocalizationWizard {

class AudioLocalizableEntity final : public LocalizableEntity<AudioClipData, AudioLocalizationManager> {
 public:
  void ApplyValue(const AudioClipData& value) override;
};

}  // namespace LocalizationWizard
