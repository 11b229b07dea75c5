/*
 * Keeps one card's look in step with two flags: SetAvailable stores them and switches the button
 * and mark at once, while Update eases the label toward the colour they select.
 */
#include "services/timed_bonus_stage.h"

#include "engine/object/game_object.h"
#include "engine/reflect/fields.h"
#include "engine/runtime/time.h"
#include "engine/widgets/text.h"
#include "services/timed_bonus_controller.h"

void TimedBonusStage::Describe(engine::Fields& f) {
  f("earn", earn);
  f("earned", earned);
  f("dayText", dayText);
  f("defaultTextColor", defaultTextColor);
  f("availableTextColor", availableTextColor);
  f("earnedTextColor", earnedTextColor);
  f("day", day);
}

void TimedBonusStage::Awake() {
  controller.Reset(GetComponentInParent<TimedBonusController>(true));
  // Starts on the target colour, so the first frames show no fade.
  if (dayText) dayText->color = TextColor();
}

void TimedBonusStage::SetDay(int value) { day = value; }

void TimedBonusStage::SetAvailable(bool available, bool isEarned) {
  available_ = available;
  earned_ = isEarned;
  if (earn) earn->SetActive(available && !isEarned);
  if (earned) earned->SetActive(isEarned);
}

void TimedBonusStage::Update() { FadeLabel(dayText.Get()); }

void TimedBonusStage::FadeLabel(engine::Text* label) const {
  // At 60 frames a second this covers about 0.17 of the remaining difference per frame.
  if (label) label->color = engine::Color::Lerp(label->color, TextColor(), engine::Time::deltaTime() * 10);
}

void TimedBonusStage::Earn() {
  // The reward is passed on unexecuted; OnEarn runs only when a listener calls it.
  onEarned.Raise([this] { OnEarn(); });
}
