#pragma once
// A value between a minimum and a maximum, optionally whole numbers only.
#include "engine/object/ref.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/scene_event.h"
#include "engine/widgets/selectable.h"

namespace engine {

class Slider : public Selectable, public IDragHandler {
 public:
  enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  Direction direction = Direction::LeftToRight;
  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;
  SceneEvent<float> onValueChanged;

  void Describe(Fields& f) override;

  static void Handlers(HandlerTable& h) {
    Selectable::Handlers(h);
    h("SetValue", &Slider::SetValue);
  }

  float Value() const;
  /// Clamps to the range (rounds with wholeNumbers) and notifies when the value changes.
  void SetValue(float value) { Set(value, true); }
  void SetValueWithoutNotify(float value) { Set(value, false); }
  /// The value as 0..1 of the range.
  float NormalizedValue() const;
  void SetNormalizedValue(float t);

  /// Dragging along the slider moves the value by the drag over the slider's length.
  void OnDrag(PointerEventData& data) override;

 private:
  float ClampValue(float v) const;
  void Set(float value, bool notify);
  float value_ = 0;
};

}  // namespace engine
