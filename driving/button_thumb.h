#pragma once
// A plain button thumb that follows a depended object and locks its button while the attached
// object is moving (a door button during the swing).
#include "driving/depended_interactive_thumb.h"
#include "driving/interactive_thumb_button.h"
#include "engine/math/color.h"
#include "engine/widgets/scene_event.h"
#include "engine/widgets/sprite.h"

class ButtonThumb : public DependedInteractiveThumb {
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

  void OnEnable() override;
  void OnDisable() override;
  void Describe(engine::Fields& f) override;

 protected:
  void OnThumbCreated(engine::RectTransform& element) override;
  void OnThumbDestroyed() override;
  void RefreshThumb() override;

 private:
  void OnAttachedInteraction(bool started);
  engine::Ref<InteractiveObject> listened_;
};
