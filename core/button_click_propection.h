#pragma once
// Locks a button for `time` seconds of game time after each click, so that a burst of taps
// counts once.
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"
#include "engine/reflect/fields.h"
#include "engine/reflect/type_registry.h"
#include "engine/widgets/button.h"

class ButtonClickPropection : public engine::Behaviour {
 public:
  float time = 1;

  void Describe(engine::Fields& f) override { f("time", time); }
  static void Handlers(engine::HandlerTable& h) { h("ClickProtectionEnd", &ButtonClickPropection::ClickProtectionEnd); }

  /// Clears the lock: the button is interactable again.
  void ClickProtectionEnd();
  bool IsLockPending() const { return pending; }

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void OnClick();
  engine::Ref<engine::Button> button;
  bool pending = false;
};
