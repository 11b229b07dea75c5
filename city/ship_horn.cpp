/*
 * Finds its source once in Awake; Play then adds a one-shot, and does nothing without a source or
 * clip.
 */
#include "city/ship_horn.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/object/game_object.h"
#include "engine/reflect/fields.h"

void ShipHorn::Describe(engine::Fields& f) { f("clip", clip); }

void ShipHorn::Awake() { source.Reset(GetComponent<engine::AudioSource>()); }

void ShipHorn::Play() {
  if (source && clip) source->PlayOneShot(clip);
}
