#pragma once
// Makes a button shrink and fade while it is held: every late frame its scale and its group's
// alpha move toward the pressed values, or back toward those it had at creation.
#include "engine/math/vector3.h"
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"
#include "engine/reflect/fields.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/pointer_event_data.h"

class ButtonPressAnimation final : public engine::Behaviour,
                                   public engine::IPointerDownHandler,
                                   public engine::IPointerUpHandler {
 public:
  static constexpr float FADE_SPEED = 10;

  engine::Ref<engine::Transform> button;
  engine::Ref<engine::CanvasGroup> group;
  engine::Vector3 pressedScale = engine::Vector3::one;
  float pressedAlpha = 1;

  bool isPressed = false;
  engine::Vector3 originScale = engine::Vector3::one;
  float originAlpha = 1;

  void Describe(engine::Fields& f) override;
  void Awake() override;
  void OnEnable() override { isPressed = false; }
  void LateUpdate() override;
  void OnPointerDown(engine::PointerEventData&) override { isPressed = true; }
  void OnPointerUp(engine::PointerEventData&) override { isPressed = false; }
};
