#pragma once
// A pedal or arrow button of the mobile controls: its input ramps up to 1 while held and falls
// back three times as fast once released.
#include "engine/object/behaviour.h"
#include "engine/reflect/fields.h"
#include "engine/reflect/type_registry.h"
#include "engine/widgets/pointer_event_data.h"

class Vexa_UIController final : public engine::Behaviour,
                                public engine::IPointerDownHandler,
                                public engine::IPointerUpHandler {
 public:
  /// 0 to 1, read by the mobile buttons every frame.
  float input = 0;
  bool pressing = false;
  /// Use newSentsivity instead of the kit's button sensitivity.
  bool overrideSentsivity = false;
  float newSentsivity = 1;

  void Describe(engine::Fields& f) override;
  static void Handlers(engine::HandlerTable& h);

  /// Input per second while held: newSentsivity when overridden, else the kit's UIButtonSensitivity.
  float sensitivity() const;
  /// Holds or lets go of the button, as scene events do.
  void OnPress(bool pressed) { pressing = pressed; }

  void OnPointerDown(engine::PointerEventData& data) override;
  void OnPointerUp(engine::PointerEventData& data) override;
  void Update() override;
  void OnDisable() override;
};
