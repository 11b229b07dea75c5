#include "ui/music_volume_settings.h"

#include "engine/store/key_value_store.h"

float MusicVolumeSettings::Volume() { return engine::KeyValueStore::Instance().GetFloat(KEY, DEFAULT_VOLUME); }

void MusicVolumeSettings::SetVolume(float value) { engine::KeyValueStore::Instance().SetFloat(KEY, value); }
