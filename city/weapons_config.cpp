/*
 * Finds weapon records by a linear scan, returning pointers into the list that resizing would
 * invalidate.
 */
#include "city/weapons_config.h"

#include "engine/reflect/fields.h"

const WeaponState* WeaponsConfig::Find(std::string_view id) const {
  for (const WeaponState& weapon : weapons)
    if (weapon.id == id) return &weapon;
  return nullptr;
}

void WeaponsConfig::Describe(engine::Fields& f) { f("weapons", weapons); }
