#pragma once
// A daily-bonus card whose reward is an amount (coins here; blueprints and fuel canisters in the
// cards built on it), with its amount and day labels written from localised formats.
#include <string>

#include "services/timed_bonus_stage.h"

class MoneyTimedBonus : public TimedBonusStage {
 public:
  /// The amount granted.
  int money = 500;
  /// Format id of the amount label ("+{0}"); empty: the plain amount.
  std::string moneyTextFormatID;
  engine::Ref<engine::Text> moneyText;
  /// Format id of the day label ("Day {0}"); empty: the plain day number.
  std::string dayTextFormatID;

  /// Adds `money` coins with sound.
  void OnEarn() override;
  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void Describe(engine::Fields& f) override;
};
