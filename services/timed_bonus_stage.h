#pragma once
// One card of the daily staged bonus: its day label, claim button and claimed mark, coloured by
// whether it is the day's card, already claimed, or still ahead. Pressing the claim button hands
// the card's reward to whoever listens (the controller, which checks the date first).
#include <functional>

#include "engine/math/color.h"
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"
#include "engine/reflect/type_registry.h"
#include "engine/runtime/event.h"

class TimedBonusController;

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class TimedBonusStage : public engine::Behaviour {
 public:
  /// The claim button's object.
  engine::Ref<engine::GameObject> earn;
  /// The claimed mark.
  engine::Ref<engine::GameObject> earned;
  engine::Ref<engine::Text> dayText;
  engine::Color defaultTextColor = engine::Color::white;
  engine::Color availableTextColor = engine::Color::green;
  engine::Color earnedTextColor = engine::Color::grey;
  /// Raised by Earn with the card's reward.
  engine::Event<std::function<void()>> onEarned;
  /// The card's day, from 1.
  int day = 1;
  engine::Ref<TimedBonusController> controller;

  bool Earned() const { return earned_; }
  bool Available() const { return available_; }
  /// The colour the labels move toward.
  engine::Color TextColor() const {
    return available_ ? availableTextColor : earned_ ? earnedTextColor : defaultTextColor;
  }

  /// Grants the card's reward.
  virtual void OnEarn() = 0;
  void Awake() override;
  /// Sets the card's day number (from 1).
  virtual void SetDay(int value);
  /// Shows the claim button exactly when available and not earned, the mark exactly when earned.
  virtual void SetAvailable(bool available, bool isEarned);
  void Update() override;

  /// The claim button calls it: raises onEarned with this card's reward.
  void Earn();

  void Describe(engine::Fields& f) override;
  static void Handlers(engine::HandlerTable& h) { h("Earn", &TimedBonusStage::Earn); }

 protected:
  /// Moves a label's colour toward TextColor by this frame's share.
  void FadeLabel(engine::Text* label) const;

 private:
  bool earned_ = false;
  bool available_ = false;
};
