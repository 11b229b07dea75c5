#include "core/money_store.h"

#include <algorithm>
#include <limits>
#include <set>
#include <utility>

#include "core/encoded_amount.h"
#include "core/game_data.h"
#include "engine/log/debug.h"

std::int32_t MoneyStore::Read(const std::string& key, std::int32_t defaultValue, std::optional<std::string>& cache) {
  std::string text = GameData::GetString(key, EncodedAmount::Encode(defaultValue));
  cache = text;
  std::optional<std::int32_t> value = EncodedAmount::Decode(text);
  if (!value) {
    // Only our setter writes these entries; anything else is damage, read as a new game's value.
    // Balances are read every frame by the displays: the damage is told once per key and text.
    static std::set<std::pair<std::string, std::string>> reported;
    if (reported.emplace(key, text).second) engine::Debug::LogError("Cannot read stored amount {0}", key);
    value = defaultValue;
  }
  return std::max<std::int32_t>(0, *value);
}

void MoneyStore::Write(const std::string& key, std::int32_t value, std::optional<std::string>& cache) {
  std::string text = EncodedAmount::Encode(value);
  cache = text;
  GameData::SetString(key, text);
}

std::int32_t MoneyStore::SaturatingAdd(std::int32_t balance, std::int32_t amount) {
  std::int64_t sum = static_cast<std::int64_t>(balance) + amount;
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, 0, std::numeric_limits<std::int32_t>::max()));
}
