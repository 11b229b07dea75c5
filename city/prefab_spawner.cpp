/*
 * Compares the camera distance with spawnDistance at each physics step and calls Show or Hide only
 * when the shown state has to change.
 */
#include "city/prefab_spawner.h"

#include "core/prefab_pool.h"
#include "core/static_camera.h"
#include "engine/assets/prefab.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/fields.h"

void PrefabSpawner::Describe(engine::Fields& f) {
  f("spawnDistance", spawnDistance);
  f("prefab", prefab);
}

void PrefabSpawner::FixedUpdate() {
  if (!prefab) return;  // nothing to show
  distance = (transform().Position() - StaticCamera::Position()).magnitude();
  // The limit itself counts as near: at 500 m the copy is shown, at 500.1 m it is hidden.
  if (distance <= spawnDistance && !IsShown())
    Show();
  else if (distance > spawnDistance && IsShown())
    Hide();
}

void PrefabSpawner::Show() {
  instantiatedPrefab =
      PrefabPool::InstantiatePooledObj(prefab, transform().Position(), transform().Rotation(), &transform());
}

void PrefabSpawner::Hide() {
  if (instantiatedPrefab) PrefabPool::Destroy(prefab, instantiatedPrefab.Get(), POOL_CACHE_TIME);
  // The pool keeps the copy alive, so without this IsShown would stay true and block the next
  // Show.
  instantiatedPrefab.Reset();
}
