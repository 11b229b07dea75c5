#pragma once
// The coin currency, the main money: its balance lives in the saved-game record (never read
// below 0), changes raise static events, and each instance is a coins display.
#include <cstdint>
#include <optional>
#include <string>

#include "core/player_money.h"

class PlayerCoins final : public PlayerMoney {
 public:
  static constexpr std::int32_t DEFAULT_COINS = 5000;
  static const std::string PREFS_COINS_TAG;
  static const std::string mDefaultCoins;
  /// Raised with the new balance on every change.
  static MoneyDelegate onCoinsUpdated;
  /// Raised with the signed change.
  static MoneyDelegate onCoinsChange;

  /// The stored balance (5000 on a new game), never below 0.
  static std::int32_t Coins();
  /// Stores the value as given.
  static void SetCoins(std::int32_t value);
  /// Charges the amount when the balance covers it (true, with the spend sound); else changes
  /// nothing (false). A negative amount is refused.
  static bool GetCoins(std::int32_t amount);
  /// Adds a signed amount, saturating at 0 and at the largest 32-bit balance; nothing for 0.
  static void AddCoins(std::int32_t amount, bool sound);

  /// Opens the shop on its coins tab.
  void OpenMarket() override;
  void LoadMoney() override;

 protected:
  MoneyDelegate& UpdatedEvent() const override { return onCoinsUpdated; }
  MoneyDelegate& ChangeEvent() const override { return onCoinsChange; }
  bool CacheEmpty() const override { return !mCoins().has_value(); }
  std::int32_t Balance() const override { return Coins(); }

 private:
  // The stored text last read or written, kept per world.
  static std::optional<std::string>& mCoins();
};
