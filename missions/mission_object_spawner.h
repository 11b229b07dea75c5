#pragma once
// A mission object that makes its content whenever it becomes active and takes it away when it
// goes off, so every run of its mission gets a fresh copy: the template when set, else the
// object loaded from the resources at resourcesPath (nothing when both are empty).
#include <string>

#include "engine/object/ref.h"
#include "missions/mission_object.h"

namespace engine {
class GameObject;
class Prefab;
}  // namespace engine

class MissionObjectSpawner : public MissionObject {
 public:
  engine::Prefab* prefab = nullptr;
  /// Used when no template is set.
  std::string resourcesPath;

  void Describe(engine::Fields& f) override;
  void OnEnable() override;
  void OnDisable() override;

  /// The copy made at the last enabling, or null.
  engine::GameObject* Spawned() const { return spawned_.Get(); }

 private:
  engine::Ref<engine::GameObject> spawned_;
};
