#pragma once
// What the weapon thumb asks of the weapons of the city (city/): a stowed weapon and the player's
// weapon holder. city's Weapon and WeaponHolder implement these interfaces, and city installs the
// holder lookup at registration; with none installed the weapon thumb does nothing.
#include <functional>

/// A weapon component; the thumb only switches its object on and off.
class IWeapon {
 public:
  virtual ~IWeapon() = default;
};

/// The player's weapon holder.
class IWeaponHolder {
 public:
  virtual ~IWeaponHolder() = default;
  /// A weapon is in the player's hands.
  virtual bool IsWeaponShown() const = 0;
  /// Puts the holder's weapon into the player's hands.
  virtual void ShowWeapon() = 0;
  /// Deactivates and detaches the weapon in the player's hands, when there is one.
  virtual void HideWeapon() = 0;
};

class WeaponHooks {
 public:
  /// The current world's weapon holder, or null.
  using HolderLookup = std::function<IWeaponHolder*()>;

  static void InstallHolderLookup(HolderLookup lookup) { Slot() = std::move(lookup); }
  static void Uninstall() { Slot() = {}; }
  /// The scene's holder; null without a lookup or without a holder.
  static IWeaponHolder* FindHolder() { return Slot() ? Slot()() : nullptr; }

 private:
  static HolderLookup& Slot() {
    static HolderLookup lookup;
    return lookup;
  }
};
