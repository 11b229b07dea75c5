/*
 * Keeps a weapon's unlocked flag in the game data under a key built from its id.
 */
#include "city/weapon_state.h"

#include "core/game_data.h"
#include "engine/assets/prefab.h"
#include "engine/reflect/fields.h"
#include "engine/widgets/sprite.h"

namespace {
std::string AvailableKey(const std::string& id) { return id + "_available"; }
}  // namespace

// A missing key reads as 0, so a weapon is locked until SetAvailable(true) has stored 1.
bool WeaponState::Available() const { return GameData::GetInt(AvailableKey(id), 0) == 1; }

void WeaponState::SetAvailable(bool value) const { GameData::SetInt(AvailableKey(id), value ? 1 : 0); }

void WeaponState::Describe(engine::Fields& f) {
  f("id", id);
  f("icon", icon);
  f("color", color);
  f("prefab", prefab);
}
