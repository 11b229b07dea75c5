/*
 * Makes a copy of a template under the spawner each time it is enabled and destroys that copy when
 * it is disabled, so at most one is held.
 */
#include "missions/mission_object_spawner.h"

#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/fields.h"
#include "engine/runtime/world.h"

void MissionObjectSpawner::Describe(engine::Fields& f) {
  MissionObject::Describe(f);
  f("prefab", prefab);
  f("resourcesPath", resourcesPath);
}

void MissionObjectSpawner::OnEnable() {
  engine::Prefab* source = prefab;
  if (!source && !resourcesPath.empty()) source = engine::Resources::Load<engine::Prefab>(resourcesPath);
  if (!source) return;
  spawned_.Reset(engine::Instantiate(*source, transform().Position(), transform().Rotation(), &transform()));
}

void MissionObjectSpawner::OnDisable() {
  // The copy may already have been destroyed by something else, in which case the reference tests
  // false.
  if (spawned_) engine::Destroy(spawned_.Get());
  spawned_.Reset();
}
