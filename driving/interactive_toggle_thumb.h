#pragma once
// An on/off thumb: a change of its toggle interacts with the attached objects and raises
// onValueChanged. The value is kept while the thumb has no element, so it survives hiding.
#include "driving/interactive_thumb.h"
#include "driving/interactive_thumb_toggle.h"
#include "engine/math/color.h"
#include "engine/widgets/scene_event.h"
#include "engine/widgets/sprite.h"

class InteractiveToggleThumb : public InteractiveThumb {
 public:
  engine::Sprite* buttonSprite = nullptr;
  engine::Color imageColor = engine::Color::white;
  engine::Color checkMarkColor = engine::Color::yellow;
  /// The value before the player first switched it.
  bool defaultValue = false;
  /// Designers' event with the new value.
  engine::SceneEvent<bool> onValueChanged;
  /// The element's toggle while shown.
  engine::Ref<InteractiveThumbToggle> toggle;
  /// The value kept while no element exists.
  bool currentValue = false;
  /// The template's image and check-mark alphas, the bases of the canvas fades.
  float originButtonAlpha = 1;
  float originMarkAlpha = 1;

  /// The toggle's state while shown, else the kept value.
  bool Value() const;

  void SetAlpha(float alpha) override;
  void Awake() override;
  void Describe(engine::Fields& f) override;

 protected:
  /// The element's toggle changed.
  virtual void OnToggleValueChanged(bool value);
  /// Sets the element's toggle without calling back (following a state changed elsewhere).
  void ShowValue(bool value);
  void OnThumbCreated(engine::RectTransform& element) override;
  void OnThumbDestroyed() override;
};
