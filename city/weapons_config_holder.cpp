/*
 * Keeps one surviving holder per world in a world-local Ref, which Instance fills on demand, Start
 * claims and OnDestroy releases.
 */
#include "city/weapons_config_holder.h"

#include "city/weapons_config.h"
#include "engine/object/game_object.h"
#include "engine/object/ref.h"
#include "engine/reflect/fields.h"
#include "engine/runtime/world.h"
#include "engine/runtime/world_local.h"

namespace {
struct CachedHolder {
  engine::Ref<WeaponsConfigHolder> holder;
};
}  // namespace

WeaponsConfigHolder* WeaponsConfigHolder::Instance() {
  engine::Ref<WeaponsConfigHolder>& cached = engine::WorldLocal<CachedHolder>().holder;
  if (!cached) cached.Reset(engine::World::Current().FindObjectOfType<WeaponsConfigHolder>());
  return cached.Get();
}

void WeaponsConfigHolder::Describe(engine::Fields& f) { f("weaponsConfig", weaponsConfig); }

void WeaponsConfigHolder::Start() {
  // The object's own world is used, not the current one, which may differ when this runs.
  engine::Ref<WeaponsConfigHolder>& cached = engine::WorldLocal<CachedHolder>(gameObject().world()).holder;
  // A lookup made before this start may already have cached this very holder: that is not
  // another one, and it must survive.
  if (cached && cached.Get() != this) {
    engine::Destroy(&gameObject());
    return;
  }
  cached.Reset(this);
  engine::DontDestroyOnLoad(gameObject());
}

void WeaponsConfigHolder::OnDestroy() {
  engine::Ref<WeaponsConfigHolder>& cached = engine::WorldLocal<CachedHolder>(gameObject().world()).holder;
  // A rejected duplicate passes through here too and must not clear the entry of the holder that
  // stays.
  if (cached.Get() == this) cached.Reset();
}
