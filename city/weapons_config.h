#pragma once
// The game's list of weapons (configuration asset "WeaponsConfig"), in menu order.
#include <string_view>
#include <vector>

#include "city/weapon_state.h"
#include "engine/assets/asset.h"

class WeaponsConfig final : public engine::Asset {
 public:
  static constexpr const char* FILE_NAME = "WeaponsConfig";

  std::vector<WeaponState> weapons;

  /// The first record whose id is exactly `id`; null when none matches (an empty id included).
  const WeaponState* Find(std::string_view id) const;

  void Describe(engine::Fields& f) override;
};
