#include "ownership/car_service_base.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "ownership/car_service_ui.h"
#include "ownership/car_service_ui_actions_base.h"

void CarServiceBase::Describe(engine::Fields& f) {
  f("source", source);
  f("defaultClip", defaultClip);
  f("uiActions", uiActions);
  f("ui", ui);
}

void CarServiceBase::PlayClip(engine::AudioClip* clip, float volume) {
  if (!source) return;
  if (source->clip != clip && source->isPlaying()) source->Stop();
  source->clip = clip;
  source->volume = volume;
  if (!source->isPlaying()) source->Play();
}
