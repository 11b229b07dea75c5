#pragma once
// Base of the controls a player can use (buttons, toggles, sliders, dropdowns, input fields):
// the interactable flag, the visual state and its colour transition on a target graphic.
#include "engine/math/color.h"
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"
#include "engine/reflect/fields.h"
#include "engine/reflect/type_registry.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/pointer_event_data.h"
#include "engine/widgets/sprite.h"

namespace engine {

struct ColorBlock {
  Color normalColor = Color::white;
  Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color selectedColor{0.96f, 0.96f, 0.96f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  float colorMultiplier = 1;
  float fadeDuration = 0.1f;

  void Describe(Fields& f) {
    f("normalColor", normalColor);
    f("highlightedColor", highlightedColor);
    f("pressedColor", pressedColor);
    f("selectedColor", selectedColor);
    f("disabledColor", disabledColor);
    f("colorMultiplier", colorMultiplier);
    f("fadeDuration", fadeDuration);
  }
};

class Selectable : public Behaviour, public IPointerDownHandler, public IPointerUpHandler {
 public:
  enum class Transition { None = 0, ColorTint = 1, SpriteSwap = 2 };
  enum class SelectionState { Normal = 0, Highlighted = 1, Pressed = 2, Selected = 3, Disabled = 4 };

  Transition transition = Transition::ColorTint;
  ColorBlock colors;
  Ref<Graphic> targetGraphic;

  void Describe(Fields& f) override {
    f("interactable", interactable_);
    f("transition", transition);
    f("colors", colors);
    f("targetGraphic", targetGraphic);
  }

  /// The control's own flag.
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool value);
  /// Usable now: its own flag, every canvas group above it, and its object active and it enabled.
  bool IsInteractable() const;

  static void Handlers(HandlerTable& h) { h("SetInteractable", &Selectable::SetInteractable); }

  SelectionState CurrentSelectionState() const { return state_; }
  bool IsPressed() const { return pressed_; }

  void OnPointerDown(PointerEventData& data) override;
  void OnPointerUp(PointerEventData& data) override;

  void OnEnable() override;
  void OnDisable() override;
  /// Follows changes of the canvas groups above (derived controls that override call this).
  void Update() override;

 protected:
  /// Shows a state; instant skips the fade. Derived controls may add their own look.
  virtual void DoStateTransition(SelectionState state, bool instant);
  void EvaluateAndTransition(bool instant);

 private:
  bool interactable_ = true;
  bool pressed_ = false;
  bool groupsAllowed_ = true;
  SelectionState state_ = SelectionState::Normal;
};

}  // namespace engine
