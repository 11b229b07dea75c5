#pragma once
// The button widget of a thumb's screen element: the element's button and its image. The button
// thumbs find it on their element, give it their looks and take its clicks.
#include <functional>

#include "engine/math/color.h"
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"
#include "engine/reflect/fields.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/sprite.h"

class InteractiveThumbButton : public engine::Behaviour {
 public:
  /// The picture the thumb colours and fades; may be empty.
  engine::Ref<engine::Image> image;
  /// The button on the same object, found at creation.
  engine::Ref<engine::Button> button;

  /// The widget on element (or below it), its click wired to onClick; none when missing.
  static InteractiveThumbButton* Wire(engine::RectTransform& element, std::function<void()> onClick);
  /// Gives the image the sprite and, with useCustomColor, the colour; returns the image's alpha
  /// as the template had it (1 without an image).
  float ApplyLooks(engine::Sprite* sprite, bool useCustomColor, const engine::Color& customColor);
  /// Image alpha = origin × alpha.
  void SetAlpha(float origin, float alpha);

  void Awake() override;
  void Describe(engine::Fields& f) override;
};
