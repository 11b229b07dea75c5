#pragma once
// A daily-bonus card that grants petrol fuel canisters to the reserve.
#include "services/play/money_timed_bonus.h"

class CanisterTimedBonus final : public MoneyTimedBonus {
 public:
  /// Adds `money` petrol canisters to the reserve and plays the canister sound.
  void OnEarn() override;
};
