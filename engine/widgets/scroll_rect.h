#pragma once
// A scrolled view over its content; headless, the scroll is its normalised position
// (0..1 on each axis, (0, 0) at the bottom left).
#include "engine/math/vector2.h"
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"
#include "engine/reflect/fields.h"
#include "engine/runtime/event.h"
#include "engine/widgets/pointer_event_data.h"
#include "engine/widgets/rect_transform.h"

namespace engine {

class ScrollRect : public Behaviour, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
 public:
  Ref<RectTransform> content;
  Ref<RectTransform> viewport;
  bool horizontal = true;
  bool vertical = true;
  /// Raised with the new normalised position when it changes.
  Event<Vector2> onValueChanged;

  void Describe(Fields& f) override {
    f("content", content);
    f("viewport", viewport);
    f("horizontal", horizontal);
    f("vertical", vertical);
  }

  Vector2 NormalizedPosition() const { return position_; }
  void SetNormalizedPosition(Vector2 p);
  float HorizontalNormalizedPosition() const { return position_.x; }
  void SetHorizontalNormalizedPosition(float x) { SetNormalizedPosition({x, position_.y}); }
  float VerticalNormalizedPosition() const { return position_.y; }
  void SetVerticalNormalizedPosition(float y) { SetNormalizedPosition({position_.x, y}); }

  /// Movement of the content in canvas units per second; the view glides by it each frame,
  /// slowing by decelerationRate per second, and stops at its ends. A drag stops it.
  Vector2 velocity() const { return velocity_; }
  void SetVelocity(Vector2 v) { velocity_ = v; }
  float decelerationRate = 0.135f;
  void Update() override;

  bool IsDragging() const { return dragging_; }
  void OnBeginDrag(PointerEventData&) override {
    dragging_ = true;
    velocity_ = {};
  }
  /// Drags move the view by the drag over the content's size (against the drag, as a finger does).
  void OnDrag(PointerEventData& data) override;
  void OnEndDrag(PointerEventData&) override { dragging_ = false; }

 private:
  Vector2 position_{0, 1};
  Vector2 velocity_;
  bool dragging_ = false;
};

}  // namespace engine
