#pragma once
// One output group of a mixer; sources route to it through outputAudioMixerGroup.
#include <string>

#include "engine/assets/asset.h"

namespace engine {

class AudioMixer;

class AudioMixerGroup final : public Asset {
 public:
  AudioMixerGroup(AudioMixer& mixer, std::string groupName) : mixer_(&mixer), groupName_(std::move(groupName)) {}
  AudioMixer* audioMixer() const { return mixer_; }
  /// The group's own name inside its mixer ("FX"); Name() is the asset name ("MainMixer/FX").
  const std::string& GroupName() const { return groupName_; }

 private:
  AudioMixer* mixer_;
  std::string groupName_;
};

}  // namespace engine
