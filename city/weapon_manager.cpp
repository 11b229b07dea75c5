/*
 * Looks the id up in the weapon list, stores a copy of the record, swaps the held object through
 * the holder and raises onWeaponChanged once on either path. The manager and the last choice live
 * in world-local storage, which is how the static accessors reach them without a scene reference.
 */
#include "city/weapon_manager.h"

#include <optional>

#include "city/weapon.h"
#include "city/weapon_holder.h"
#include "city/weapon_ui.h"
#include "city/weapons_config.h"
#include "core/prefab_pool.h"
#include "engine/assets/prefab.h"
#include "engine/log/debug.h"
#include "engine/object/game_object.h"
#include "engine/reflect/fields.h"
#include "engine/runtime/world_local.h"

namespace {
/// Real seconds an unusable copy waits in the pool.
constexpr float POOL_CACHE_TIME = 10;

struct CurrentManager {
  engine::Ref<WeaponManager> manager;
};
/// The record chosen last, copied so that it outlives the scene and the asset cache.
struct ChosenWeapon {
  std::optional<WeaponState> state;
};
}  // namespace

WeaponManager* WeaponManager::Instance() { return engine::WorldLocal<CurrentManager>().manager.Get(); }

const WeaponState* WeaponManager::CurrentWeapon() {
  auto& chosen = engine::WorldLocal<ChosenWeapon>().state;
  // Points into the stored optional, so the next choice overwrites or clears what the caller sees
  // through it.
  return chosen ? &*chosen : nullptr;
}

void WeaponManager::Describe(engine::Fields& f) {
  f("weaponsConfig", weaponsConfig);
  f("weaponHolder", weaponHolder);
  f("ui", ui);
}

WeaponHolder* WeaponManager::Holder() const {
  return weaponHolder ? weaponHolder.Get() : WeaponHolder::FindInWorld();
}

void WeaponManager::OnWeaponSelected(const std::string& weaponId) {
  const WeaponState* found = weaponsConfig ? weaponsConfig->Find(weaponId) : nullptr;
  auto& chosen = engine::WorldLocal<ChosenWeapon>(gameObject().world()).state;
  if (found)
    chosen = *found;
  else
    chosen.reset();

  WeaponHolder* holder = Holder();
  if (!holder) {
    // Without hands nothing is held, but the choice and its event still stand.
    onWeaponChanged.Raise(nullptr);
    return;
  }
  Weapon* next = nullptr;
  if (found) {
    // Taken while the old weapon is still in the hands, so choosing "bat" twice gives a second
    // copy instead of the one being held.
    engine::GameObject* copy = PrefabPool::InstantiatePooledObj(found->prefab);
    next = copy ? copy->GetComponent<Weapon>() : nullptr;
    // A copy that cannot be held goes back to the pool, and next stays null, so the hands end up
    // empty as for an unknown id.
    if (copy && !next) {
      engine::Debug::LogError("Weapon {0}: its template has no Weapon", found->id);
      PrefabPool::Destroy(found->prefab, copy, POOL_CACHE_TIME);
    }
  }
  if (next)
    holder->AttachWeapon(next);
  else
    holder->HideWeapon();
  onWeaponChanged.Raise(holder->weapon.Get());
}

void WeaponManager::Awake() { engine::WorldLocal<CurrentManager>(gameObject().world()).manager.Reset(this); }

void WeaponManager::OnDestroy() {
  auto& current = engine::WorldLocal<CurrentManager>(gameObject().world()).manager;
  // If another manager has registered since, its entry must survive this one's destruction.
  if (current.Get() == this) current.Reset();
}
