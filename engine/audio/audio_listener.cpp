/*
 * Forwards the listener's static calls to the current world's AudioSystem. Without a current
 * world, volume reads 1, pause reads false and the setters do nothing, so a value set then is not
 * kept.
 */
#include "engine/audio/audio_listener.h"

#include "engine/audio/audio_system.h"
#include "engine/runtime/world.h"

namespace engine {

float AudioListener::volume() {
  auto* w = World::TryCurrent();
  return w ? w->GetSystem<AudioSystem>().ListenerVolume() : 1.0f;
}

void AudioListener::SetVolume(float volume) {
  if (auto* w = World::TryCurrent()) w->GetSystem<AudioSystem>().SetListenerVolume(volume);
}

bool AudioListener::pause() {
  auto* w = World::TryCurrent();
  return w && w->GetSystem<AudioSystem>().ListenerPaused();
}

void AudioListener::SetPause(bool paused) {
  if (auto* w = World::TryCurrent()) w->GetSystem<AudioSystem>().SetListenerPaused(paused);
}

}  // namespace engine
