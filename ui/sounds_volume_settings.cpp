#include "ui/sounds_volume_settings.h"

#include "engine/store/key_value_store.h"

float SoundsVolumeSettings::Volume() { return engine::KeyValueStore::Instance().GetFloat(KEY, DEFAULT_VOLUME); }

void SoundsVolumeSettings::SetVolume(float value) { engine::KeyValueStore::Instance().SetFloat(KEY, value); }
