/*
 * Pays the card's inherited amount out as blueprints instead of coins.
 */
#include "services/play/blueprint_timed_bonus.h"

#include "core/player_blueprints.h"

void BlueprintTimedBonus::OnEarn() { PlayerBlueprints::AddBlueprints(money, true); }
