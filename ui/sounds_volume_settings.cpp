/*
 * Keeps one stored volume and derives the mixer level from it. The slider writes the store, and
 * ApplySettings reads the volume back from there.
 */
#include "ui/sounds_volume_settings.h"

#include "engine/audio/audio_mixer.h"
#include "engine/reflect/fields.h"
#include "engine/store/key_value_store.h"
#include "ui/settings_slider.h"

float SoundsVolumeSettings::Volume() { return engine::KeyValueStore::Instance().GetFloat(KEY, DEFAULT_VOLUME); }

void SoundsVolumeSettings::SetVolume(float value) { engine::KeyValueStore::Instance().SetFloat(KEY, value); }

void SoundsVolumeSettings::Describe(engine::Fields& f) {
  f("slider", slider);
  f("audioMixer", audioMixer);
}

void SoundsVolumeSettings::ApplySettings() {
  // The mixer takes decibels: a volume of 0.5 becomes about -6 dB.
  if (audioMixer) audioMixer->SetFloat(MIXER_PARAMETER, settings_slider::Decibels(Volume()));
}

void SoundsVolumeSettings::AwakeInitialize() {
  if (!slider) return;
  settings_slider::Show(*slider, 1, 100, Volume());
  slider->onValueChanged.AddListener([this](float) {
    // Storing comes first, otherwise ApplySettings would set the mixer from the previous volume.
    SetVolume(slider->NormalizedValue());
    ApplySettings();
  });
}

void SoundsVolumeSettings::OnEnableInitialize() {
  if (slider) settings_slider::Show(*slider, 1, 100, Volume());
}
