#pragma once
// The on-foot joystick's receiver: keeps the latest direction, hands it to the player's body
// every physics step (the joystick's up axis taken as forward) and starts the sprint once the
// stick has been held straight ahead for timeToAutosprint seconds. Look drags go to Aim.
#include "engine/math/vector3.h"
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"
#include "engine/reflect/fields.h"
#include "engine/reflect/type_registry.h"
#include "engine/widgets/pointer_event_data.h"

class FPSController;

class FPSInputController final : public engine::Behaviour {
 public:
  /// The sprint multiplier the automatic sprint sets.
  static constexpr float AUTOSPRINT_BOOST = 1.4f;
  /// Screen pixels of drag to degrees of look.
  static constexpr float DRAG_SCALE = 0.1f;

  /// Seconds of straight-ahead stick before the sprint starts.
  float timeToAutosprint = 1;

  /// The player's body on the same object, found at creation.
  engine::Ref<FPSController> FPSmotor;
  /// The latest joystick direction.
  engine::Vector3 moveDirection;
  /// Seconds the stick has been held straight ahead.
  float timer = 0;

  /// The joystick moved (x horizontal, y or z forward).
  void OnMove(const engine::Vector3& direction) { moveDirection = direction; }
  /// A look drag: Aim with the drag's screen delta × 0.1.
  void OnDrag(engine::PointerEventData& data);

  void Describe(engine::Fields& f) override;
  static void Handlers(engine::HandlerTable& h);
  void Awake() override;
  void FixedUpdate() override;
  void OnDisable() override;
};
