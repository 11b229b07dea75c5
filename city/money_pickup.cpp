/*
 * Describes the amount after the base fields and credits it on pickup.
 */
#include "city/money_pickup.h"

#include "core/player_coins.h"
#include "engine/reflect/fields.h"

void MoneyPickup::Describe(engine::Fields& f) {
  WorldPickupItem::Describe(f);
  f("money", money);
}

void MoneyPickup::OnPickup() { PlayerCoins::AddCoins(money, true); }
