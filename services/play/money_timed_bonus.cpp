/*
 * Adds an amount to the basic bonus card: OnEnable writes the labels, Awake and Update handle the
 * amount's colour, and OnEarn pays.
 */
#include "services/play/money_timed_bonus.h"

#include "core/player_coins.h"
#include "core/player_money.h"
#include "core/text_localization.h"
#include "engine/log/format.h"
#include "engine/reflect/fields.h"
#include "engine/widgets/text.h"

void MoneyTimedBonus::Describe(engine::Fields& f) {
  TimedBonusStage::Describe(f);
  f("money", money);
  f("moneyTextFormatID", moneyTextFormatID);
  f("moneyText", moneyText);
  f("dayTextFormatID", dayTextFormatID);
}

void MoneyTimedBonus::OnEarn() { PlayerCoins::AddCoins(money, true); }

void MoneyTimedBonus::Awake() {
  TimedBonusStage::Awake();
  if (moneyText) moneyText->color = TextColor();
}

// Labels are written only here, so a later change of money shows at the next enable. With format
// "+{0}", 1000 reads "+1.000".
void MoneyTimedBonus::OnEnable() {
  if (moneyText)
    moneyText->text = moneyTextFormatID.empty()
                          ? std::to_string(money)
                          : engine::Format(TextLocalization::Localize(moneyTextFormatID), PlayerMoney::Format(money));
  if (dayText)
    dayText->text =
        dayTextFormatID.empty() ? std::to_string(day) : engine::Format(TextLocalization::Localize(dayTextFormatID), day);
}

void MoneyTimedBonus::Update() {
  // The base runs its own update first; this class adds only the amount label.
  TimedBonusStage::Update();
  FadeLabel(moneyText.Get());
}
