#include "city/weapon_holder.h"

#include "city/weapon.h"
#include "core/prefab_pool.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/fields.h"
#include "engine/runtime/world.h"

WeaponHolder* WeaponHolder::FindInWorld() {
  engine::World* world = engine::World::TryCurrent();
  return world ? world->FindObjectOfType<WeaponHolder>() : nullptr;
}

void WeaponHolder::Describe(engine::Fields& f) { f("weapon", weapon); }

void WeaponHolder::Awake() {
  for (Weapon* found : GetComponentsInChildren<Weapon>(true))
    if (&found->gameObject() != &gameObject()) found->gameObject().SetActive(false);
}

bool WeaponHolder::IsWeaponShown() const { return static_cast<bool>(weapon); }

void WeaponHolder::AttachWeapon(Weapon* next) {
  HideWeapon();
  if (!next) return;
  engine::Transform& t = next->transform();
  t.SetParent(&transform(), false);
  t.SetLocalPosition({});
  t.SetLocalRotation(engine::Quaternion::identity);
  weapon.Reset(next);
}

namespace {
/// Real seconds a put-away weapon waits in the pool.
constexpr float POOL_CACHE_TIME = 10;

bool MadeByPool(const engine::GameObject& obj) {
  for (const auto& [templateId, copies] : PrefabPool::Entries())
    for (const PrefabPool::PooledObject& copy : copies)
      if (copy.obj.Get() == &obj) return true;
  return false;
}
}  // namespace

void WeaponHolder::HideWeapon() {
  if (!weapon) return;
  engine::GameObject& obj = weapon->gameObject();
  weapon.Reset();
  // A pooled weapon goes back to the pool, where only returned copies count as free; one placed
  // in the scene is only put away.
  if (MadeByPool(obj))
    PrefabPool::Destroy(&obj, POOL_CACHE_TIME);
  else
    obj.SetActive(false);
}

void WeaponHolder::ShowWeapon() {
  if (weapon) weapon->gameObject().SetActive(true);
}

void WeaponHolder::Fire() {
  if (weapon) weapon->Fire();
}
