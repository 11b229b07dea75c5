#pragma once
// A button that is locked for LOCK_TIME seconds each time it is enabled.
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"
#include "engine/reflect/fields.h"
#include "engine/reflect/type_registry.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"

class TimerButton : public engine::Behaviour {
 public:
  static constexpr float LOCK_TIME = 1;

  engine::Ref<engine::Text> text;
  engine::Ref<engine::Text> timerText;

  void Describe(engine::Fields& f) override {
    f("text", text);
    f("timerText", timerText);
  }
  static void Handlers(engine::HandlerTable& h) { h("Activate", &TimerButton::Activate); }

  /// Makes the button usable (scheduled by the component itself).
  void Activate();

  void Awake() override { button = GetComponent<engine::Button>(); }
  void OnEnable() override;
  void OnDisable() override { CancelInvoke("Activate"); }

 private:
  engine::Ref<engine::Button> button;
};
