#pragma once
// The world's audio service: advances every enabled source once per frame (after LateUpdate)
// and holds the listener's master volume and pause.
#include <vector>

#include "engine/runtime/world_system.h"

namespace engine {

class AudioSource;

class AudioSystem final : public WorldSystem {
 public:
  explicit AudioSystem(World& world) : world_(world) {}

  void LateFrame(float deltaTime) override;

  void Add(AudioSource& source);
  void Remove(AudioSource& source);
  const std::vector<AudioSource*>& Sources() const { return sources_; }

  float ListenerVolume() const { return listenerVolume_; }
  void SetListenerVolume(float volume);
  bool ListenerPaused() const { return listenerPaused_; }
  void SetListenerPaused(bool paused) { listenerPaused_ = paused; }

 private:
  World& world_;
  std::vector<AudioSource*> sources_;
  float listenerVolume_ = 1;
  bool listenerPaused_ = false;
};

}  // namespace engine
