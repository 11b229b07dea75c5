#pragma once
// The world's audio service: advances every enabled source once per frame (after LateUpdate)
// and holds the listener's master volume and pause.
#include <cstddef>
#include <unordered_map>
#include <vector>

#include "engine/runtime/world_system.h"

namespace engine {

class AudioSource;

class AudioSystem final : public WorldSystem {
 public:
  explicit AudioSystem(World& world) : world_(world) {}

  void LateFrame(float deltaTime) override;

  /// Adding a source twice keeps one; both are O(1) (a removal leaves a hole in the list).
  void Add(AudioSource& source);
  void Remove(AudioSource& source);
  /// The enabled sources, in the order they were added.
  const std::vector<AudioSource*>& Sources() const;

  float ListenerVolume() const { return listenerVolume_; }
  void SetListenerVolume(float volume);
  bool ListenerPaused() const { return listenerPaused_; }
  void SetListenerPaused(bool paused) { listenerPaused_ = paused; }

 private:
  void Compact() const;

  World& world_;
  mutable std::vector<AudioSource*> sources_;  // nulls where sources left
  mutable std::unordered_map<AudioSource*, std::size_t> index_;
  mutable std::size_t holes_ = 0;
  float listenerVolume_ = 1;
  bool listenerPaused_ = false;
};

}  // namespace engine
