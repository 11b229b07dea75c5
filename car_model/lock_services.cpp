/*
 * Answers the locks' questions from the saved-game record and from two installed callbacks, each
 * kept in a static that its setter fills and its getter calls.
 */
#include "car_model/lock_services.h"

#include "core/game_data.h"
#include "core/string_extensions.h"

namespace {
std::function<std::string()>& EmailProvider() {
  static std::function<std::string()> provider;
  return provider;
}
std::function<std::string(std::string_view)>& RemoteProvider() {
  static std::function<std::string(std::string_view)> provider;
  return provider;
}
}  // namespace

bool LockServices::IsMissionCompleted(std::string_view missionId) {
  // This flag answers for every mission id, so it is tested first; otherwise only a stored 1
  // counts, for "m1" under "m1_completed".
  if (GameData::GetInt(StringExtensions::GetStableHashString("all_missions_completed")) == 1) return true;
  return GameData::GetInt(std::string(missionId) + "_completed") == 1;
}

std::string LockServices::GetUserEmail() { return EmailProvider() ? EmailProvider()() : std::string(); }

std::string LockServices::GetRemoteSetting(std::string_view key) {
  return RemoteProvider() ? RemoteProvider()(key) : std::string();
}

// Installing an empty function brings back the empty answer.
void LockServices::SetUserEmailProvider(std::function<std::string()> provider) {
  EmailProvider() = std::move(provider);
}

void LockServices::SetRemoteSettingProvider(std::function<std::string(std::string_view)> provider) {
  RemoteProvider() = std::move(provider);
}
