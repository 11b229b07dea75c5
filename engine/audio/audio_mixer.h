#pragma once
// A mixer: output groups, snapshots and exposed parameters, read from data/Resources/<name>.json:
//   {"groups": [{"name": "Master"}, {"name": "FX", "parent": "Master"}],
//    "exposedParameters": [{"name": "sounds_volume", "value": 0}],
//    "snapshots": [{"name": "Default", "parameters": [{"name": "sounds_volume", "value": 0}]}]}
// Its groups and snapshots are assets named "<mixer>/<group>" and "<mixer>/<snapshot>", so
// configuration records and sources refer to them by name.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"

namespace engine {

class AudioMixerGroup;
class AudioMixerSnapshot;

class AudioMixer final : public Asset {
 public:
  struct Group {
    std::string name;
    std::string parent;
    void Describe(Fields& f);
  };
  struct Parameter {
    std::string name;
    float value = 0;
    void Describe(Fields& f);
  };
  struct Snapshot {
    std::string name;
    std::vector<Parameter> parameters;
    void Describe(Fields& f);
  };

  std::vector<Group> groups;
  /// Parameters that code may set by name, with their authored values.
  std::vector<Parameter> exposedParameters;
  /// The first snapshot is the one in force when the mixer loads.
  std::vector<Snapshot> snapshots;

  void Describe(Fields& f) override;

  /// Overrides an exposed parameter until ClearFloat; false for a name that is not exposed.
  bool SetFloat(std::string_view name, float value);
  /// The parameter's value: the override, else the current snapshot's, else the authored one.
  /// False (value untouched) for a name that is not exposed.
  bool GetFloat(std::string_view name, float& value) const;
  /// Drops an override so the snapshot's value applies again.
  bool ClearFloat(std::string_view name);

  /// The group or snapshot of that name, as a shared asset; null when the mixer has none.
  AudioMixerGroup* FindGroup(std::string_view name) const;
  AudioMixerSnapshot* FindSnapshot(std::string_view name) const;
  /// Groups whose name contains the text (every group for an empty text), in authored order.
  std::vector<AudioMixerGroup*> FindMatchingGroups(std::string_view subPath) const;

  /// Makes the snapshot current. Parameters change at once; a transition time is accepted for
  /// callers that name one, headless runs do not fade.
  void TransitionToSnapshot(std::string_view snapshot, float timeToReach);
  /// The name of the snapshot in force (empty without snapshots).
  const std::string& CurrentSnapshot() const;

  bool HasGroup(std::string_view name) const;
  bool HasSnapshot(std::string_view name) const;

 private:
  const Parameter* Exposed(std::string_view name) const;
  std::map<std::string, float, std::less<>> overrides_;
  mutable std::string current_;
  mutable bool currentSet_ = false;
};

}  // namespace engine
