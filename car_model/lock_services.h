#pragma once
// What the car and option locks ask of other parts of the game: mission completion (read from
// the saved-game record) and, for the social lock, the signed-in account's e-mail address and
// the remote setting of a car id. The online and platform code install the two providers; until
// then the address is empty (so a social lock stays closed) and remote settings are empty.
//
// The address is personal data: it is only compared, never logged, stored or sent.
#include <functional>
#include <string>
#include <string_view>

class LockServices {
 public:
  /// True when the record holds 1 under the hash of "all_missions_completed" or under the plain
  /// key "{0}_completed" of the mission id.
  static bool IsMissionCompleted(std::string_view missionId);

  /// The signed-in account's e-mail address, or empty text.
  static std::string GetUserEmail();
  /// The remote setting of a key, or empty text when absent.
  static std::string GetRemoteSetting(std::string_view key);

  static void SetUserEmailProvider(std::function<std::string()> provider);
  static void SetRemoteSettingProvider(std::function<std::string(std::string_view)> provider);
};
