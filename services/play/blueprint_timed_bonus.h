#pragma once
// A daily-bonus card that grants blueprints.
#include "services/play/money_timed_bonus.h"

class BlueprintTimedBonus final : public MoneyTimedBonus {
 public:
  /// Adds `money` blueprints with sound.
  void OnEarn() override;
};
