#pragma once
// The mobile driving controls on the in-car display: lays out the widgets of the chosen control
// type (or of a drag race) and reads every widget into one set of inputs each frame, for the
// in-car display to copy into the car.
#include "driving/vexa_ui_controller.h"
#include "driving/vexa_ui_steering_wheel_controller.h"
#include "engine/object/behaviour.h"
#include "engine/object/game_object.h"
#include "engine/object/ref.h"
#include "engine/reflect/fields.h"
#include "engine/reflect/type_registry.h"

class Vexa_MobileButtons final : public engine::Behaviour {
 public:
  engine::Ref<Vexa_UIController> gasButton;
  engine::Ref<Vexa_UIController> brakeButton;
  engine::Ref<Vexa_UIController> leftButton;
  engine::Ref<Vexa_UIController> rightButton;
  engine::Ref<Vexa_UIController> handbrakeButton;
  engine::Ref<Vexa_UIController> NOSButton;
  engine::Ref<Vexa_UISteeringWheelController> steeringWheel;

  // What the widgets read this frame.
  float gasInput = 0;
  float brakeInput = 0;
  float leftInput = 0;
  float rightInput = 0;
  float steeringWheelInput = 0;
  float handbrakeInput = 0;
  /// 1 released to 2.5 fully pressed.
  float NOSInput = 1;
  float gyroInput = 0;

  /// The drag-race layout: pedals at home, no steering widgets.
  bool DragMode = false;

  /// Hidden copies of the brake and handbrake buttons, made at creation beside them, that keep
  /// their home positions.
  engine::Ref<engine::GameObject> originBrakeButton;
  engine::Ref<engine::GameObject> originHandbrakeButton;

  void Describe(engine::Fields& f) override;
  static void Handlers(engine::HandlerTable& h);

  /// Lays the widgets out for the kit's control type, or for DragMode.
  void RefreshControllersUI();
  /// The button's input, 0 for a missing button.
  static float GetInput(const Vexa_UIController* button);

  void Awake() override;
  void OnEnable() override;
  void Update() override;
};
