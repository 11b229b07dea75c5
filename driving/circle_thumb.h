#pragma once
// A press-and-hold thumb: its element's circle fills while held and clicks once the hold time is
// reached.
#include "driving/depended_interactive_thumb.h"
#include "driving/interactive_thumb_circle_button.h"
#include "engine/math/color.h"
#include "engine/widgets/scene_event.h"
#include "engine/widgets/sprite.h"

class CircleThumb : public DependedInteractiveThumb {
 public:
  /// Seconds of holding before the click.
  float timeToClick = 1;
  float pressedScale = 1.2f;
  engine::Sprite* sprite = nullptr;
  engine::Color idleColor = engine::Color::white;
  engine::Color pressedColor = engine::Color::green;
  /// Designers' event, raised after the attached objects were interacted with.
  engine::SceneEvent<> onClick;
  /// The element's circle while shown.
  engine::Ref<InteractiveThumbCircleButton> interactiveCircle;
  /// The template image's alpha, the base of the canvas fades.
  float originButtonAlpha = 1;

  void OnInteract() override;
  void SetAlpha(float alpha) override;
  void Describe(engine::Fields& f) override;

 protected:
  void OnThumbCreated(engine::RectTransform& element) override;
  void OnThumbDestroyed() override;
  void RefreshThumb() override;
};
