#pragma once
// Locks a toggle for `delay` seconds of game time after each change, so that a burst of taps
// counts once.
#include "core/click_protection.h"
#include "engine/reflect/fields.h"
#include "engine/widgets/toggle.h"

class ToggleClickProtection : public ClickProtection {
 public:
  float delay = 3;

  ToggleClickProtection() : ClickProtection("ToggleClickProtection", "Toggle") {}
  void Describe(engine::Fields& f) override { f("delay", delay); }

 protected:
  engine::Selectable* Attach() override;
  void Detach() override;
  float LockSeconds() const override { return delay; }

 private:
  void OnValueChanged(bool) { Lock(); }
  engine::Ref<engine::Toggle> toggle;
};
