#include "city/weapon_manager.h"

#include "driving/weapon_hooks.h"
#include "engine/object/ref.h"
#include "engine/runtime/world_local.h"

namespace {
struct CurrentManager {
  engine::Ref<WeaponManager> manager;
};
}  // namespace

WeaponManager* WeaponManager::Instance() { return engine::WorldLocal<CurrentManager>().manager.Get(); }

void WeaponManager::OnWeaponSelected(const std::string&) {
  // No weapon list yet: no id names a weapon, so the holder's weapon goes away.
  if (IWeaponHolder* holder = WeaponHooks::FindHolder()) holder->HideWeapon();
}

void WeaponManager::Awake() { engine::WorldLocal<CurrentManager>(gameObject().world()).manager.Reset(this); }

void WeaponManager::OnDestroy() {
  auto& current = engine::WorldLocal<CurrentManager>(gameObject().world()).manager;
  if (current.Get() == this) current.Reset();
}
