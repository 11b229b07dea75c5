/*
 * Lets the player choose between two conflicting saved games. While enabled it listens for
 * GameSaveManager's conflict event, fills one side from the local record and one from the cloud
 * record, and gives each side a button bound to its record. The first tap hides the panel and
 * passes that record back to GameSaveManager.
 */
#include "core/scenes/game_save_conflict_ui.h"

#include <exception>

#include "car_model/car_settings.h"
#include "core/encoded_amount.h"
#include "core/game_save_manager.h"
#include "core/player_blueprints.h"
#include "core/player_coins.h"
#include "core/text_localization.h"
#include "engine/log/debug.h"

namespace {
constexpr const char* kError = "Error";

// Widgets are optional; an unset one is skipped.
void SetText(engine::Ref<engine::Text>& text, const std::string& value) {
  if (text) text->text = value;
}

// The car a record plays: its own, else the catalogue's first.
std::string CarIdOf(const GameData& record) {
  std::string id = record.FindString("player_car");
  if (!id.empty()) return id;
  CarSettings* catalogue = CarSettings::Instance();
  if (!catalogue || catalogue->cars.empty()) throw std::runtime_error("the car catalogue is empty");
  return catalogue->cars.front().id;
}
}  // namespace

void GameSaveConflictUI::UIConfig::Describe(engine::Fields& f) {
  f("icon", icon);
  f("carName", carName);
  f("coins", coins);
  f("blueprints", blueprints);
  f("lastSave", lastSave);
  f("created", created);
  f("button", button);
}

void GameSaveConflictUI::Describe(engine::Fields& f) {
  f("ui", ui);
  f("local", local);
  f("cloud", cloud);
}

void GameSaveConflictUI::Awake() {
  if (ui) ui->gameObject().SetActive(false);
}

void GameSaveConflictUI::OnEnable() {
  GameSaveManager::onConflictDetected.Subscribe(this, &GameSaveConflictUI::OnConflictDetected);
}

void GameSaveConflictUI::OnDisable() {
  GameSaveManager::onConflictDetected.Unsubscribe(this, &GameSaveConflictUI::OnConflictDetected);
}

void GameSaveConflictUI::OnConflictDetected(const GameData& localRecord, const GameData& cloudRecord) {
  Show(localRecord, cloudRecord);
}

void GameSaveConflictUI::Show(const GameData& localRecord, const GameData& cloudRecord) {
  // Cleared for each conflict, otherwise a second one could not be answered.
  resolved = false;
  if (ui) ui->Show();
  Apply(local, localRecord);
  Apply(cloud, cloudRecord);
}

void GameSaveConflictUI::Apply(UIConfig& config, const GameData& record) {
  if (config.button) {
    // Without this, a later conflict would leave the old listener in front, and it would resolve
    // with the outdated record.
    config.button->onClick.RemoveAllListeners();
    // The record is captured by value, since the tap comes long after the event's references were
    // passed in.
    config.button->onClick.AddListener([this, record] { ResolveConflict(record); });
  }
  // An empty catalogue makes CarIdOf throw. Catching it here keeps the other texts and the button
  // usable.
  try {
    const std::string id = CarIdOf(record);
    SetText(config.carName, TextLocalization::Localize(id));
    const CarState* car = CarSettings::FindCarById(id);
    if (config.icon) config.icon->sprite = car ? car->bigIcon : nullptr;
  } catch (const std::exception& e) {
    engine::Debug::LogWarning("Cannot show the car of a saved game: {0}", e.what());
    SetText(config.carName, kError);
    if (config.icon) config.icon->sprite = nullptr;
  }
  SetText(config.coins, MoneyText(record, PlayerCoins::PREFS_COINS_TAG, PlayerCoins::DEFAULT_COINS));
  SetText(config.blueprints,
          MoneyText(record, PlayerBlueprints::PREFS_BLUEPRINTS_TAG, PlayerBlueprints::DEFAULT_BLUEPRINTS));
  SetText(config.lastSave, GameSaveManager::DateText(record.lastSave));
  SetText(config.created, GameSaveManager::DateText(record.firstLaunch));
}

std::string GameSaveConflictUI::MoneyText(const GameData& record, const std::string& key, int defaultValue) {
  // Missing and unreadable amounts differ: no entry shows the default, an entry that fails to
  // decode shows "Error".
  const std::string text = record.FindString(key);
  if (text.empty()) return std::to_string(defaultValue);
  // Shown as stored: a negative balance is not raised to 0 here.
  std::optional<std::int32_t> amount = EncodedAmount::Decode(text);
  return amount ? std::to_string(*amount) : std::string(kError);
}

void GameSaveConflictUI::ResolveConflict(const GameData& record) {
  // A double tap, or a tap on the other side before the panel has gone, must not resolve twice.
  if (resolved) return;
  // Set before hiding and resolving, so a tap arriving during either call is already turned away.
  resolved = true;
  if (ui) ui->Hide();
  GameSaveManager::ResolveConflict(record);
}
