/*
 * Puts the localized clip on the object's AudioSource and starts it at once if that source is set
 * to play on awake.
 */
#include "core/audio_localizable_entity.h"

#include "engine/audio/audio_source.h"

namespace LocalizationWizard {

void AudioLocalizableEntity::ApplyValue(const AudioClipData& value) {
  auto* source = GetComponent<engine::AudioSource>();
  if (!source) return;
  source->clip = value.clip;
  if (source->playOnAwake && source->clip && source->IsActiveAndEnabled()) source->Play();
}

}  // namespace LocalizationWizard
