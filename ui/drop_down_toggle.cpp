/*
 * Listens to the toggle on its own object and, on each change and each enabling, fades one graphic
 * in and the other out.
 */
#include "ui/drop_down_toggle.h"

void DropDownToggle::Awake() {
  toggle.Reset(GetComponent<engine::Toggle>());
  if (toggle) toggle->onValueChanged.AddListener(this, &DropDownToggle::OnValueChanged);
  // Both start transparent, so the first enabling fades in just the one that matches the toggle.
  if (checkedGraphics) checkedGraphics->CrossFadeAlpha(0, 0, true);
  if (uncheckedGraphics) uncheckedGraphics->CrossFadeAlpha(0, 0, true);
}

void DropDownToggle::OnDestroy() {
  if (toggle) toggle->onValueChanged.RemoveListener(this, &DropDownToggle::OnValueChanged);
}

void DropDownToggle::OnEnable() {
  if (toggle) OnValueChanged(toggle->IsOn());
}

void DropDownToggle::OnValueChanged(bool on) {
  if (checkedGraphics) checkedGraphics->CrossFadeAlpha(on ? 1.0f : 0.0f, FADE_TIME, true);
  if (uncheckedGraphics) uncheckedGraphics->CrossFadeAlpha(on ? 0.0f : 1.0f, FADE_TIME, true);
}
