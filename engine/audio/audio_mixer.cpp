/*
 * Resolves mixer parameters by name, tracks the current snapshot and loads the matching group and
 * snapshot assets. Names are checked against the mixer's own lists before a value is stored or an
 * asset loaded. Overrides live apart from the snapshots, so a transition leaves them in place and
 * an overridden parameter keeps its value until ClearFloat.
 */
#include "engine/audio/audio_mixer.h"

#include "engine/assets/resources.h"
#include "engine/audio/audio_mixer_group.h"
#include "engine/audio/audio_mixer_snapshot.h"
#include "engine/log/debug.h"
#include "engine/reflect/fields.h"

namespace engine {

void AudioMixer::Group::Describe(Fields& f) {
  f("name", name);
  f("parent", parent);
}

void AudioMixer::Parameter::Describe(Fields& f) {
  f("name", name);
  f("value", value);
}

void AudioMixer::Snapshot::Describe(Fields& f) {
  f("name", name);
  f("parameters", parameters);
}

void AudioMixer::Describe(Fields& f) {
  f("groups", groups);
  f("exposedParameters", exposedParameters);
  f("snapshots", snapshots);
}

// The pointer leads into exposedParameters and is good only until that vector changes.
const AudioMixer::Parameter* AudioMixer::Exposed(std::string_view name) const {
  for (auto& p : exposedParameters)
    if (p.name == name) return &p;
  return nullptr;
}

bool AudioMixer::SetFloat(std::string_view name, float value) {
  if (!Exposed(name)) {
    Debug::LogWarning("AudioMixer {0}: no exposed parameter \"{1}\"", Name(), std::string(name));
    return false;
  }
  overrides_[std::string(name)] = value;
  return true;
}

bool AudioMixer::GetFloat(std::string_view name, float& value) const {
  const Parameter* p = Exposed(name);
  if (!p) return false;
  // With 0 authored, -80 in the current snapshot and -6 set by SetFloat, the result is -6.
  // ClearFloat brings back -80, and a snapshot that does not list the parameter gives 0.
  if (auto it = overrides_.find(name); it != overrides_.end()) {
    value = it->second;
    return true;
  }
  const std::string& current = CurrentSnapshot();
  for (auto& s : snapshots)
    if (s.name == current)
      for (auto& sp : s.parameters)
        if (sp.name == name) {
          value = sp.value;
          return true;
        }
  value = p->value;
  return true;
}

// True means the name is exposed, even if there was no override to drop.
bool AudioMixer::ClearFloat(std::string_view name) {
  if (!Exposed(name)) return false;
  if (auto it = overrides_.find(name); it != overrides_.end()) overrides_.erase(it);
  return true;
}

bool AudioMixer::HasGroup(std::string_view name) const {
  for (auto& g : groups)
    if (g.name == name) return true;
  return false;
}

bool AudioMixer::HasSnapshot(std::string_view name) const {
  for (auto& s : snapshots)
    if (s.name == name) return true;
  return false;
}

AudioMixerGroup* AudioMixer::FindGroup(std::string_view name) const {
  // Keeps names the mixer does not list from reaching Resources, where the asset is looked up as
  // "<mixer>/<group>".
  if (!HasGroup(name)) return nullptr;
  return Resources::Load<AudioMixerGroup>(Name() + "/" + std::string(name));
}

AudioMixerSnapshot* AudioMixer::FindSnapshot(std::string_view name) const {
  if (!HasSnapshot(name)) return nullptr;
  return Resources::Load<AudioMixerSnapshot>(Name() + "/" + std::string(name));
}

std::vector<AudioMixerGroup*> AudioMixer::FindMatchingGroups(std::string_view subPath) const {
  std::vector<AudioMixerGroup*> out;
  for (auto& g : groups)
    if (g.name.find(subPath) != std::string::npos)
      if (auto* group = FindGroup(g.name)) out.push_back(group);
  return out;
}

void AudioMixer::TransitionToSnapshot(std::string_view snapshot, float /*timeToReach*/) {
  // An unknown name leaves the current snapshot as it was.
  if (!HasSnapshot(snapshot)) {
    Debug::LogWarning("AudioMixer {0}: no snapshot \"{1}\"", Name(), std::string(snapshot));
    return;
  }
  current_ = std::string(snapshot);
  currentSet_ = true;
}

const std::string& AudioMixer::CurrentSnapshot() const {
  // The first snapshot is picked on first use, not at load, so this const method writes the
  // mutable members. While the list is empty nothing is fixed, and a later call can still pick.
  if (!currentSet_ && !snapshots.empty()) {
    current_ = snapshots.front().name;
    currentSet_ = true;
  }
  return current_;
}

}  // namespace engine
