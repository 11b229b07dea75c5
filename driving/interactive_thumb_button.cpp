/*
 * Finds the button widget on a thumb's element, hooks up its click and handles the image's colour
 * and fade.
 */
#include "driving/interactive_thumb_button.h"

#include "engine/object/game_object.h"

void InteractiveThumbButton::Awake() { button = GetComponent<engine::Button>(); }

InteractiveThumbButton* InteractiveThumbButton::Wire(engine::RectTransform& element, std::function<void()> onClick) {
  auto* widget = element.GetComponentInChildren<InteractiveThumbButton>(true);
  if (!widget) return nullptr;
  // The search includes inactive objects, whose Awake may not have run yet, so the button is
  // looked up here if needed.
  if (!widget->button) widget->button = widget->GetComponent<engine::Button>();
  if (widget->button) widget->button->onClick.AddListener(std::move(onClick));
  return widget;
}

float InteractiveThumbButton::ApplyLooks(engine::Sprite* sprite, bool useCustomColor,
                                         const engine::Color& customColor) {
  if (!image) return 1;
  image->sprite = sprite;
  // Read before the custom colour replaces it. A template alpha of 0.5 is returned as 0.5, and
  // SetAlpha(0.5, 0.8) then gives 0.4.
  const float alpha = image->color.a;
  if (useCustomColor) image->color = customColor;
  return alpha;
}

void InteractiveThumbButton::SetAlpha(float origin, float alpha) {
  if (image) image->color.a = origin * alpha;
}

void InteractiveThumbButton::Describe(engine::Fields& f) {
  engine::Behaviour::Describe(f);
  f("image", image);
}
