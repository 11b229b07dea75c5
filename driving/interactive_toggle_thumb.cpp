/*
 * Keeps one on/off value alive while the on-screen element that displays it comes and goes. While
 * an element exists its toggle holds the value and Value() reads it there; when the element is
 * destroyed the state is copied into currentValue, which seeds the next element. Switching the
 * toggle reaches this class through a listener that raises onValueChanged and then interacts,
 * whereas ShowValue() changes the toggle without waking that listener.
 */
#include "driving/interactive_toggle_thumb.h"

#include "engine/object/game_object.h"

void InteractiveToggleThumb::Awake() {
  InteractiveThumb::Awake();
  currentValue = defaultValue;
}

bool InteractiveToggleThumb::Value() const {
  return toggle && toggle->toggle ? toggle->toggle->IsOn() : currentValue;
}

void InteractiveToggleThumb::OnThumbCreated(engine::RectTransform& element) {
  toggle = element.GetComponentInChildren<InteractiveThumbToggle>(true);
  if (!toggle || !toggle->toggle) {
    // An unusable element is dropped at once, so Value() falls back to currentValue and SetAlpha()
    // does nothing.
    toggle.Reset();
    WarnMissingOnce("InteractiveThumbToggle with a toggle on its element");
    return;
  }
  // Set before the listener is added, so restoring the kept value does not count as a switch by
  // the player.
  toggle->toggle->SetIsOn(currentValue);
  // The listener tests this Ref before each call, so a toggle that outlives the thumb calls
  // nothing.
  engine::Ref<InteractiveToggleThumb> self(this);
  toggle->toggle->onValueChanged.AddListener([self](bool value) {
    if (self) self->OnToggleValueChanged(value);
  });
  if (engine::Image* image = toggle->image.Get()) {
    engine::Image* mark = toggle->CheckMark();
    // Read before the colour is replaced below; SetAlpha() scales this base, so 0.8 at a fade of
    // 0.5 gives 0.4.
    originButtonAlpha = image->color.a;
    image->sprite = buttonSprite;
    image->color = imageColor;
    if (mark) {
      originMarkAlpha = mark->color.a;
      mark->sprite = buttonSprite;
      mark->color = checkMarkColor;
    }
  }
}

void InteractiveToggleThumb::OnThumbDestroyed() {
  // Must come before the reset, after which the toggle can no longer be asked.
  if (toggle && toggle->toggle) currentValue = toggle->toggle->IsOn();
  toggle.Reset();
}

void InteractiveToggleThumb::ShowValue(bool value) {
  currentValue = value;
  if (toggle && toggle->toggle) toggle->toggle->SetIsOnWithoutNotify(value);
}

void InteractiveToggleThumb::OnToggleValueChanged(bool value) {
  onValueChanged.Invoke(value);
  OnInteract();
}

void InteractiveToggleThumb::SetAlpha(float alpha) {
  if (!toggle) return;
  if (engine::Image* image = toggle->image.Get()) image->color.a = originButtonAlpha * alpha;
  if (engine::Image* mark = toggle->CheckMark()) mark->color.a = originMarkAlpha * alpha;
}

void InteractiveToggleThumb::Describe(engine::Fields& f) {
  InteractiveThumb::Describe(f);
  f("buttonSprite", buttonSprite);
  f("imageColor", imageColor);
  f("checkMarkColor", checkMarkColor);
  f("defaultValue", defaultValue);
  f("onValueChanged", onValueChanged);
}
