#include "engine/audio/audio_system.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/runtime/world.h"

namespace engine {

void AudioSystem::LateFrame(float deltaTime) {
  float unscaled = world_.time().unscaledDeltaTime;
  // A source may stop or be removed while others advance (a removal leaves a null); sources
  // added during the pass wait for the next frame.
  std::size_t n = sources_.size();
  for (std::size_t i = 0; i < n; ++i)
    if (AudioSource* s = sources_[i]) s->Advance(deltaTime, unscaled, listenerPaused_);
  if (holes_ * 2 > sources_.size()) Compact();
}

void AudioSystem::Add(AudioSource& source) {
  auto [it, added] = index_.try_emplace(&source, sources_.size());
  if (added) sources_.push_back(&source);
}

void AudioSystem::Remove(AudioSource& source) {
  auto it = index_.find(&source);
  if (it == index_.end()) return;
  sources_[it->second] = nullptr;
  ++holes_;
  index_.erase(it);
}

const std::vector<AudioSource*>& AudioSystem::Sources() const {
  Compact();
  return sources_;
}

void AudioSystem::Compact() const {
  if (holes_ == 0) return;
  std::size_t out = 0;
  for (AudioSource* s : sources_)
    if (s) {
      index_[s] = out;
      sources_[out++] = s;
    }
  sources_.resize(out);
  holes_ = 0;
}

void AudioSystem::SetListenerVolume(float volume) { listenerVolume_ = std::clamp(volume, 0.0f, 1.0f); }

}  // namespace engine
