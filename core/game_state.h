#pragma once
// Typed accessors of single stored facts of the game. All but the privacy-policy acceptance
// live in the saved game; booleans are stored as 1 and 0.
#include <string>
#include <string_view>

#include "core/drivo_connection_config.h"

class GameState {
 public:
  /// Id of the player's current car; empty when none.
  static std::string CurrentCar();
  static void SetCurrentCar(std::string_view carId);
  /// A first car has been chosen.
  static bool DefaultCarSelected();
  static void SetDefaultCarSelected(bool value);
  /// The camera mode of the game state; empty when none.
  static std::string CameraMode();
  static void SetCameraMode(std::string_view mode);
  /// Id of the current weapon; empty when none.
  static std::string CurrentWeapon();
  static void SetCurrentWeapon(std::string_view weaponId);
  /// The online connection settings; a new default record when none (or none readable) is stored.
  static DrivoConnectionConfig ConnectionConfig();
  static void SetConnectionConfig(const DrivoConnectionConfig& config);
  /// Kept in the key-value store, not in the saved game.
  static bool PrivacyPolicyAccepted();
  static void SetPrivacyPolicyAccepted(bool value);

  static bool IsPopupViewed(std::string_view popupId);
  /// Adds the id to the viewed popups when absent and stores the list.
  static void OnPopupViewed(std::string_view popupId);
};
