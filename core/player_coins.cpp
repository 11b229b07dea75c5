/*
 * Charges and credits both end in AddCoins, which stores the saturated sum and raises the two
 * static events that coin displays subscribe to. Reads and writes go through MoneyStore together
 * with a text cached per world. SetCoins itself raises nothing, so a balance set through it alone
 * does not reach the displays at once.
 */
#include "core/player_coins.h"

#include "core/encoded_amount.h"
#include "core/game_data.h"
#include "core/global_audio_system.h"
#include "core/money_store.h"
#include "core/shop_behaviour.h"
#include "core/string_extensions.h"
#include "engine/log/debug.h"
#include "engine/runtime/world_local.h"

namespace {
// A world's copies of the stored texts.
struct CoinsText {
  std::optional<std::string> text;
};
}  // namespace

const std::string PlayerCoins::PREFS_COINS_TAG = StringExtensions::GetStableHashString("player_money");
const std::string PlayerCoins::mDefaultCoins = EncodedAmount::Encode(DEFAULT_COINS);
MoneyDelegate PlayerCoins::onCoinsUpdated;
MoneyDelegate PlayerCoins::onCoinsChange;
std::optional<std::string>& PlayerCoins::mCoins() { return engine::WorldLocal<CoinsText>().text; }

std::int32_t PlayerCoins::Coins() { return MoneyStore::Read(PREFS_COINS_TAG, DEFAULT_COINS, mCoins()); }

void PlayerCoins::SetCoins(std::int32_t value) { MoneyStore::Write(PREFS_COINS_TAG, value, mCoins()); }

bool PlayerCoins::GetCoins(std::int32_t amount) {
  // Refusing negatives keeps a charge from turning into a credit, and the negation below from
  // overflowing.
  if (amount < 0) {
    engine::Debug::LogWarning("Cannot charge a negative amount of coins: {0}", amount);
    return false;
  }
  if (Coins() < amount) return false;
  AddCoins(-amount, true);
  return true;
}

void PlayerCoins::AddCoins(std::int32_t amount, bool sound) {
  if (amount == 0) return;
  const std::int32_t before = Coins();
  SetCoins(MoneyStore::SaturatingAdd(before, amount));
  // Read back because the sum may have been cut off: adding -50 to 30 stores 0, and onCoinsChange
  // gets -30, not -50.
  const std::int32_t after = Coins();
  onCoinsUpdated.Raise(after);
  onCoinsChange.Raise(after - before);
  if (sound)
    if (auto* config = GlobalAudioSystemConfig::Instance(); config && config->spendMoneyClip)
      GlobalAudioSystem::PlayGuiSound(config->spendMoneyClip, config->moneyVolume);
}

void PlayerCoins::OpenMarket() { ShopBehaviour::Show(ShopBehaviour::OpenAction::ShowCoins); }

void PlayerCoins::LoadMoney() {
  // On a new game the default fills just the cache; without a stored key nothing is written.
  mCoins() = GameData::GetString(PREFS_COINS_TAG, mDefaultCoins);
  // A stored negative balance is written back as 0.
  if (GameData::HasKey(PREFS_COINS_TAG)) SetCoins(Coins());
}
