#pragma once
// The knob of the drag-race gear lever: dragged up or down within maxOffset of its origin, it
// reads -1..1; let go beyond ±0.8 it shifts through the lever's frame, and it springs back.
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"
#include "engine/reflect/fields.h"
#include "engine/widgets/pointer_event_data.h"
#include "engine/widgets/rect_transform.h"

class GearBoxUI;

class GearBoxHand final : public engine::Behaviour,
                          public engine::IPointerDownHandler,
                          public engine::IDragHandler,
                          public engine::IPointerUpHandler {
 public:
  /// The rectangle touches are measured in.
  engine::Ref<engine::RectTransform> touchRect;
  /// Canvas units the knob may travel either way.
  float maxOffset = 100;
  float maxScale = 1.2f;

  bool Pressed = false;
  /// -1 (down) to 1 (up).
  float Value = 0;
  /// The knob's anchored position at creation.
  engine::Vector2 originPosition;
  engine::Vector3 offset;
  /// The last touch in touchRect's space.
  engine::Vector2 pointPosition;

  void Describe(engine::Fields& f) override;

  /// Lets go of the knob without shifting: not pressed, no offset, Value 0.
  void Release();

  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnPointerDown(engine::PointerEventData& data) override;
  void OnDrag(engine::PointerEventData& data) override;
  void OnPointerUp(engine::PointerEventData& data) override;

 private:
  engine::Ref<engine::RectTransform> knob_;
  engine::Ref<GearBoxUI> gearBox_;
};
