#include "city/pool_object_destroyer.h"

#include "core/prefab_pool.h"
#include "engine/object/game_object.h"
#include "engine/reflect/fields.h"

void PoolObjectDestroyer::Describe(engine::Fields& f) { f("time", time); }

// The return is cancelled on disabling: a copy taken back meanwhile and handed out again must
// not be taken from its next user by the earlier countdown.
void PoolObjectDestroyer::OnEnable() { StartRoutine(DestroyAfter(time)); }

void PoolObjectDestroyer::OnDisable() { StopAllRoutines(); }

engine::Routine PoolObjectDestroyer::DestroyAfter(float seconds) {
  co_await engine::Wait::Seconds(seconds);
  Destroying();
}

void PoolObjectDestroyer::Destroying() { PrefabPool::Destroy(&gameObject(), POOL_CACHE_TIME); }
