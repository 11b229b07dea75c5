/*
 * Reapplies the toggle's state to the button panel on enable and on every value change, and
 * declares the click handlers by name.
 */
#include "driving/interactive_thumb_music_toggle.h"

void InteractiveThumbMusicToggle::Awake() {
  // The base call finds the toggle that the subscription below needs.
  InteractiveThumbToggle::Awake();
  if (toggle) listener_ = toggle->onValueChanged.AddListener([this](bool) { ApplyState(); });
}

void InteractiveThumbMusicToggle::OnDestroy() {
  // A listener id of 0 means nothing was subscribed, so there is nothing to remove.
  if (toggle && listener_) toggle->onValueChanged.RemoveListener(listener_);
  listener_ = 0;
}

void InteractiveThumbMusicToggle::OnEnable() { ApplyState(); }

void InteractiveThumbMusicToggle::ApplyState() {
  if (buttons && toggle) buttons->SetVisible(toggle->IsOn());
}

void InteractiveThumbMusicToggle::Describe(engine::Fields& f) {
  InteractiveThumbToggle::Describe(f);
  f("buttons", buttons);
}

void InteractiveThumbMusicToggle::Handlers(engine::HandlerTable& h) {
  h("OnNextButtonClick", &InteractiveThumbMusicToggle::OnNextButtonClick);
  h("OnPreviousButtonClick", &InteractiveThumbMusicToggle::OnPreviousButtonClick);
}
