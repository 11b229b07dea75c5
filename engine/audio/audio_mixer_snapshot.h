#pragma once
// One stored state of a mixer's parameters; TransitionTo makes it the mixer's current state.
#include <string>

#include "engine/assets/asset.h"
#include "engine/audio/audio_mixer.h"

namespace engine {

class AudioMixerSnapshot final : public Asset {
 public:
  AudioMixerSnapshot(AudioMixer& mixer, std::string snapshotName)
      : mixer_(&mixer), snapshotName_(std::move(snapshotName)) {}
  AudioMixer* audioMixer() const { return mixer_; }
  const std::string& SnapshotName() const { return snapshotName_; }
  void TransitionTo(float timeToReach) { mixer_->TransitionToSnapshot(snapshotName_, timeToReach); }

 private:
  AudioMixer* mixer_;
  std::string snapshotName_;
};

}  // namespace engine
