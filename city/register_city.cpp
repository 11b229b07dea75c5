#include "city/register_city.h"

#include "city/bullet.h"
#include "city/firearm_weapon.h"
#include "city/map_projectable.h"
#include "city/pool_object_destroyer.h"
#include "city/weapon_holder.h"
#include "city/weapon_manager.h"
#include "city/weapon_meele.h"
#include "city/weapons_config.h"
#include "city/weapons_config_holder.h"
#include "driving/weapon_hooks.h"
#include "engine/reflect/type_registry.h"
#include "engine/runtime/world.h"

void RegisterCityTypes(engine::TypeRegistry& registry) {
  registry.Register<MapProjectable>("MapProjectable");
  registry.Register<Bullet>("Bullet");
  registry.Register<PoolObjectDestroyer>("PoolObjectDestroyer");
  registry.Register<FirearmWeapon>("FirearmWeapon");
  registry.Register<WeaponMeele>("WeaponMeele");
  registry.Register<WeaponHolder>("WeaponHolder");
  registry.Register<WeaponManager>("WeaponManager");
  registry.Register<WeaponsConfig>("WeaponsConfig");
  registry.Register<WeaponsConfigHolder>("WeaponsConfigHolder");
  // The on-screen weapon thumb (driving) reaches the player's hands through this.
  WeaponHooks::InstallHolderLookup([]() -> IWeaponHolder* {
    WeaponManager* manager = engine::World::TryCurrent() ? WeaponManager::Instance() : nullptr;
    if (manager && manager->weaponHolder) return manager->weaponHolder.Get();
    return WeaponHolder::FindInWorld();
  });
}
