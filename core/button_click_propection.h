#pragma once
// Locks a button for `time` seconds of game time after each click, so that a burst of taps
// counts once.
#include "core/click_protection.h"
#include "engine/reflect/fields.h"
#include "engine/widgets/button.h"

class ButtonClickPropection : public ClickProtection {
 public:
  float time = 1;

  ButtonClickPropection() : ClickProtection("ButtonClickPropection", "Button") {}
  void Describe(engine::Fields& f) override { f("time", time); }

 protected:
  engine::Selectable* Attach() override;
  void Detach() override;
  float LockSeconds() const override { return time; }

 private:
  void OnClick() { Lock(); }
  engine::Ref<engine::Button> button;
};
