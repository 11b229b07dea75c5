/*
 * Polls the source at intervals and restarts it with a delay once silent; ResetDelayed stops it
 * first, so the new delay replaces a running clip or wait.
 */
#include "core/delayed_loop_sound.h"

#include "core/game_timer.h"
#include "engine/audio/audio_source.h"
#include "engine/reflect/fields.h"

void DelayedLoopSound::Describe(engine::Fields& f) {
  Behaviour::Describe(f);
  f("source", source);
  f("delay", delay);
}

void DelayedLoopSound::Update() {
  if (!GameTimer::MediumUpdateInterfal() || !source) return;
  if (!source->isPlaying()) source->PlayDelayed(delay);
}

void DelayedLoopSound::ResetDelayed(float newDelay) {
  if (!source) return;
  source->Stop();
  source->PlayDelayed(newDelay);
}
