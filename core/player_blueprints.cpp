/*
 * Keeps two saved amounts through MoneyStore: the blueprint balance and a bonus chance that builds
 * up over failed drops. Charges and gains both pass through AddBlueprints, which writes the
 * balance and then tells the listeners. Both drop variants share Roll and differ only in their
 * random source.
 */
#include "core/player_blueprints.h"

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
struct BlueprintsText {
  std::optional<std::string> text;
};
// WorldLocal is given nothing but a type, so the two texts need two distinct structs to stay
// apart.
struct BlueprintChanceText {
  std::optional<std::string> text;
};
}  // namespace

const std::string PlayerBlueprints::PREFS_BLUEPRINTS_TAG = StringExtensions::GetStableHashString("player_blueprints");
const std::string PlayerBlueprints::mDefaultBlueprints = EncodedAmount::Encode(DEFAULT_BLUEPRINTS);
const std::string PlayerBlueprints::PREFS_BLUEPRINT_CHANCE_TAG =
    StringExtensions::GetStableHashString("player_blueprints_chance");
const std::string PlayerBlueprints::mDefaultBlueprintChance = EncodedAmount::Encode(0);
MoneyDelegate PlayerBlueprints::onBlueprintsUpdated;
MoneyDelegate PlayerBlueprints::onBlueprintsChange;
std::optional<std::string>& PlayerBlueprints::mBlueprints() { return engine::WorldLocal<BlueprintsText>().text; }
std::optional<std::string>& PlayerBlueprints::mBlueprintChance() {
  return engine::WorldLocal<BlueprintChanceText>().text;
}

std::int32_t PlayerBlueprints::Blueprints() {
  return MoneyStore::Read(PREFS_BLUEPRINTS_TAG, DEFAULT_BLUEPRINTS, mBlueprints());
}

void PlayerBlueprints::SetBlueprints(std::int32_t value) { MoneyStore::Write(PREFS_BLUEPRINTS_TAG, value, mBlueprints()); }

std::int32_t PlayerBlueprints::BlueprintChance() { return MoneyStore::Read(PREFS_BLUEPRINT_CHANCE_TAG, 0, mBlueprintChance()); }

void PlayerBlueprints::SetBlueprintChance(std::int32_t value) {
  MoneyStore::Write(PREFS_BLUEPRINT_CHANCE_TAG, value, mBlueprintChance());
}

// Charges the whole amount or nothing. A negative amount is refused because negating it would add
// blueprints; zero succeeds without raising events.
bool PlayerBlueprints::GetBlueprints(std::int32_t amount) {
  if (amount < 0) {
    engine::Debug::LogWarning("Cannot charge a negative amount of blueprints: {0}", amount);
    return false;
  }
  if (Blueprints() < amount) return false;
  AddBlueprints(-amount, true);
  return true;
}

void PlayerBlueprints::AddBlueprints(std::int32_t amount, bool sound) {
  if (amount == 0) return;
  const std::int32_t before = Blueprints();
  SetBlueprints(MoneyStore::SaturatingAdd(before, amount));
  // Read back so that listeners get the change really made: adding 10 when 5 below the maximum
  // reports 5.
  const std::int32_t after = Blueprints();
  onBlueprintsUpdated.Raise(after);
  onBlueprintsChange.Raise(after - before);
  if (sound)
    if (auto* config = GlobalAudioSystemConfig::Instance(); config && config->spendBlueprintClip)
      GlobalAudioSystem::PlayGuiSound(config->spendBlueprintClip, config->moneyVolume);
}

namespace {
bool Roll(std::int32_t missionChance, int r) {
  const std::int32_t c = PlayerBlueprints::BlueprintChance();
  // With a mission chance of 20 and a stored 10, r = 30 is a hit and 31 a miss, which raises the
  // stored chance to 20. The 64-bit sum cannot overflow.
  if (static_cast<std::int64_t>(missionChance) + c < r) {
    PlayerBlueprints::SetBlueprintChance(MoneyStore::SaturatingAdd(c, 10));
    return false;
  }
  PlayerBlueprints::SetBlueprintChance(0);
  return true;
}
}  // namespace

bool PlayerBlueprints::BlueprintDrop(std::int32_t missionChance) {
  // The game's seeded stream, so a run with the same seed rolls the same drops.
  return Roll(missionChance, engine::Random::Range(0, 101));
}

bool PlayerBlueprints::BlueprintDrop(std::int32_t missionChance, engine::Random::Generator& random) {
  return Roll(missionChance, random.Range(0, 101));
}

void PlayerBlueprints::OpenMarket() { ShopBehaviour::Show(ShopBehaviour::OpenAction::ShowBlueprints); }

void PlayerBlueprints::LoadMoney() {
  mBlueprints() = GameData::GetString(PREFS_BLUEPRINTS_TAG, mDefaultBlueprints);
  // Rewrites an existing entry in valid form, so a negative balance becomes 0. An absent key stays
  // absent.
  if (GameData::HasKey(PREFS_BLUEPRINTS_TAG)) SetBlueprints(Blueprints());
  mBlueprintChance() = GameData::GetString(PREFS_BLUEPRINT_CHANCE_TAG, mDefaultBlueprintChance);
  if (GameData::HasKey(PREFS_BLUEPRINT_CHANCE_TAG)) SetBlueprintChance(BlueprintChance());
}
