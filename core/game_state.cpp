/*
 * Reads and writes small player choices under fixed string keys. Nothing is cached here, so each
 * getter sees what GameData holds at that moment, including after another record is loaded.
 * Privacy acceptance is the exception: it goes straight to the key-value store, apart from the
 * GameData record. No setter calls GameSaveManager::Save.
 */
#include "core/game_state.h"

#include <algorithm>

#include "core/game_data.h"
#include "core/string_extensions.h"
#include "engine/store/key_value_store.h"

namespace {
// These strings are the stored names: changing one leaves values saved under the old name unread.
constexpr const char* PLAYER_CAR = "player_car";
constexpr const char* DEFAULT_CAR_SELECTED = "default_car_selected";
constexpr const char* CAMERA_MODE = "camera_mode";
constexpr const char* CURRENT_WEAPON = "current_weapon";
constexpr const char* CONNECTION_CONFIG = "connection_config";
constexpr const char* PRIVACY_POLICY_ACCEPTED = "privacy_policy_accepted";
constexpr const char* VIEWED_POPUPS = "viewed_popups";
}  // namespace

std::string GameState::CurrentCar() { return GameData::GetString(PLAYER_CAR); }
void GameState::SetCurrentCar(std::string_view carId) { GameData::SetString(PLAYER_CAR, carId); }

// Only a stored 1 counts as true; any other number reads as false.
bool GameState::DefaultCarSelected() { return GameData::GetInt(DEFAULT_CAR_SELECTED) == 1; }
void GameState::SetDefaultCarSelected(bool value) { GameData::SetInt(DEFAULT_CAR_SELECTED, value ? 1 : 0); }

// The key is the hash text of the constant, not the constant itself. Getter and setter must derive
// it the same way, or the stored mode is not found.
std::string GameState::CameraMode() { return GameData::GetString(StringExtensions::GetStableHashString(CAMERA_MODE)); }
void GameState::SetCameraMode(std::string_view mode) {
  GameData::SetString(StringExtensions::GetStableHashString(CAMERA_MODE), mode);
}

std::string GameState::CurrentWeapon() { return GameData::GetString(CURRENT_WEAPON); }
void GameState::SetCurrentWeapon(std::string_view weaponId) { GameData::SetString(CURRENT_WEAPON, weaponId); }

DrivoConnectionConfig GameState::ConnectionConfig() {
  return GameData::Get<DrivoConnectionConfig>(CONNECTION_CONFIG, DrivoConnectionConfig());
}
void GameState::SetConnectionConfig(const DrivoConnectionConfig& config) { GameData::Set(CONNECTION_CONFIG, config); }

bool GameState::PrivacyPolicyAccepted() {
  return engine::KeyValueStore::Instance().GetInt(PRIVACY_POLICY_ACCEPTED) == 1;
}
void GameState::SetPrivacyPolicyAccepted(bool value) {
  engine::KeyValueStore::Instance().SetInt(PRIVACY_POLICY_ACCEPTED, value ? 1 : 0);
}

bool GameState::IsPopupViewed(std::string_view popupId) {
  auto viewed = GameData::GetArray<std::string>(VIEWED_POPUPS);
  return std::find(viewed.begin(), viewed.end(), popupId) != viewed.end();
}

// Keeps each id once: with "a" stored, viewing "a" again returns without a write, while "b" stores
// "a", "b" in viewing order.
void GameState::OnPopupViewed(std::string_view popupId) {
  auto viewed = GameData::GetArray<std::string>(VIEWED_POPUPS);
  if (std::find(viewed.begin(), viewed.end(), popupId) != viewed.end()) return;
  viewed.emplace_back(popupId);
  GameData::SetArray(VIEWED_POPUPS, std::move(viewed));
}
