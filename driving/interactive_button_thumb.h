#pragma once
// A plain on-screen button: a press interacts with the attached objects and raises onClick.
#include "driving/interactive_thumb.h"
#include "driving/interactive_thumb_button.h"
#include "engine/math/color.h"
#include "engine/widgets/scene_event.h"
#include "engine/widgets/sprite.h"

class InteractiveButtonThumb : public InteractiveThumb {
 public:
  engine::Sprite* buttonSprite = nullptr;
  bool useCustomColor = false;
  engine::Color customColor = engine::Color::white;
  /// Designers' event, raised after the attached objects were interacted with.
  engine::SceneEvent<> onClick;
  /// The element's button while shown.
  engine::Ref<InteractiveThumbButton> button;
  /// The template image's alpha, the base of the canvas fades.
  float originButtonAlpha = 1;

  void OnInteract() override;
  void SetAlpha(float alpha) override;
  void Describe(engine::Fields& f) override;

 protected:
  void OnThumbCreated(engine::RectTransform& element) override;
  void OnThumbDestroyed() override;
};
