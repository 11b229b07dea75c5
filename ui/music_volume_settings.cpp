/*
 * Carries the music volume between the key-value store, the slider and the mixer. A slider move
 * writes the store first, because ApplySettings takes the level from there and not from the
 * slider.
 */
#include "ui/music_volume_settings.h"

#include "engine/audio/audio_mixer.h"
#include "engine/reflect/fields.h"
#include "engine/store/key_value_store.h"
#include "ui/settings_slider.h"

float MusicVolumeSettings::Volume() { return engine::KeyValueStore::Instance().GetFloat(KEY, DEFAULT_VOLUME); }

void MusicVolumeSettings::SetVolume(float value) { engine::KeyValueStore::Instance().SetFloat(KEY, value); }

void MusicVolumeSettings::Describe(engine::Fields& f) {
  f("slider", slider);
  f("audioMixer", audioMixer);
}

void MusicVolumeSettings::ApplySettings() {
  if (audioMixer) audioMixer->SetFloat(MIXER_PARAMETER, settings_slider::Decibels(Volume()));
  if (refreshMusicVolume) refreshMusicVolume();
}

void MusicVolumeSettings::AwakeInitialize() {
  if (!slider) return;
  settings_slider::Show(*slider, 1, 100, Volume());
  // Added after Show, so filling in the stored value above cannot reach this listener.
  slider->onValueChanged.AddListener([this](float) {
    SetVolume(slider->NormalizedValue());
    ApplySettings();
  });
}

void MusicVolumeSettings::OnEnableInitialize() {
  if (slider) settings_slider::Show(*slider, 1, 100, Volume());
}
