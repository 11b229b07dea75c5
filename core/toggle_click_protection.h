#pragma once
// Locks a toggle for `delay` seconds of game time after each change, so that a burst of taps
// counts once.
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"
#include "engine/reflect/fields.h"
#include "engine/reflect/type_registry.h"
#include "engine/widgets/toggle.h"

class ToggleClickProtection : public engine::Behaviour {
 public:
  float delay = 3;

  void Describe(engine::Fields& f) override { f("delay", delay); }
  static void Handlers(engine::HandlerTable& h) { h("ClickProtectionEnd", &ToggleClickProtection::ClickProtectionEnd); }

  /// Clears the lock: the toggle is interactable again.
  void ClickProtectionEnd();
  bool IsLockPending() const { return pending; }

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void OnValueChanged(bool value);
  engine::Ref<engine::Toggle> toggle;
  bool pending = false;
};
