#include "engine/audio/audio_system.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/runtime/world.h"

namespace engine {

void AudioSystem::LateFrame(float deltaTime) {
  float unscaled = world_.time().unscaledDeltaTime;
  // A source may stop or be removed while others advance; walk a copy.
  auto sources = sources_;
  for (AudioSource* s : sources)
    if (std::find(sources_.begin(), sources_.end(), s) != sources_.end())
      s->Advance(deltaTime, unscaled, listenerPaused_);
}

void AudioSystem::Add(AudioSource& source) {
  if (std::find(sources_.begin(), sources_.end(), &source) == sources_.end()) sources_.push_back(&source);
}

void AudioSystem::Remove(AudioSource& source) { std::erase(sources_, &source); }

void AudioSystem::SetListenerVolume(float volume) { listenerVolume_ = std::clamp(volume, 0.0f, 1.0f); }

}  // namespace engine
