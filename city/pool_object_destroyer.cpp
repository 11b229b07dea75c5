#include "city/pool_object_destroyer.h"

#include "core/prefab_pool.h"
#include "engine/object/game_object.h"
#include "engine/reflect/fields.h"

void PoolObjectDestroyer::Describe(engine::Fields& f) { f("time", time); }

// A routine ends when its object is deactivated, so a copy taken back meanwhile is not
// returned twice; a copy deactivated with its parent waits for its next enabling.
void PoolObjectDestroyer::OnEnable() { StartRoutine(DestroyAfter(time)); }

engine::Routine PoolObjectDestroyer::DestroyAfter(float seconds) {
  co_await engine::Wait::Seconds(seconds);
  Destroying();
}

void PoolObjectDestroyer::Destroying() { PrefabPool::Destroy(&gameObject(), POOL_CACHE_TIME); }
