#pragma once
// The blueprint currency, which unlocks some cars and parts, and the drop chance that mission
// rewards roll against. Stored like coins; each instance is a blueprints display.
#include <cstdint>
#include <optional>
#include <string>

#include "core/player_money.h"
#include "engine/math/random.h"

class PlayerBlueprints final : public PlayerMoney {
 public:
  static constexpr std::int32_t DEFAULT_BLUEPRINTS = 5;
  static const std::string PREFS_BLUEPRINTS_TAG;
  static const std::string mDefaultBlueprints;
  static const std::string PREFS_BLUEPRINT_CHANCE_TAG;
  static const std::string mDefaultBlueprintChance;
  static MoneyDelegate onBlueprintsUpdated;
  static MoneyDelegate onBlueprintsChange;

  /// The stored balance (5 on a new game), never below 0.
  static std::int32_t Blueprints();
  static void SetBlueprints(std::int32_t value);
  /// The accumulated extra drop chance in percent (0 at first), never below 0.
  static std::int32_t BlueprintChance();
  static void SetBlueprintChance(std::int32_t value);
  /// As PlayerCoins::GetCoins.
  static bool GetBlueprints(std::int32_t amount);
  /// As PlayerCoins::AddCoins.
  static void AddBlueprints(std::int32_t amount, bool sound);

  /// Rolls one drop against missionChance + BlueprintChance (percent): a roll r from 0 to 100
  /// above that sum misses and adds 10 to the extra chance; otherwise it drops and resets the
  /// extra chance to 0. The caller pays the blueprint.
  static bool BlueprintDrop(std::int32_t missionChance);
  /// The same with the caller's random stream.
  static bool BlueprintDrop(std::int32_t missionChance, engine::Random::Generator& random);

  /// Opens the shop on its blueprints tab.
  void OpenMarket() override;
  void LoadMoney() override;

 protected:
  MoneyDelegate& UpdatedEvent() const override { return onBlueprintsUpdated; }
  MoneyDelegate& ChangeEvent() const override { return onBlueprintsChange; }
  bool CacheEmpty() const override { return !mBlueprints().has_value(); }
  std::int32_t Balance() const override { return Blueprints(); }

 private:
  // The stored texts last read or written, kept per world.
  static std::optional<std::string>& mBlueprints();
  static std::optional<std::string>& mBlueprintChance();
};
