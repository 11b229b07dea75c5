#include "core/toggle_click_protection.h"

#include "core/coroutine_utility.h"
#include "engine/log/debug.h"

void ToggleClickProtection::Awake() {
  toggle.Reset(GetComponent<engine::Toggle>());
  if (!toggle) {
    engine::Debug::LogWarning("ToggleClickProtection {0} has no Toggle", Name());
    return;
  }
  toggle->onValueChanged.AddListener(this, &ToggleClickProtection::OnValueChanged);
}

void ToggleClickProtection::OnDestroy() {
  if (toggle) toggle->onValueChanged.RemoveListener(this, &ToggleClickProtection::OnValueChanged);
}

void ToggleClickProtection::OnValueChanged(bool) {
  toggle->SetInteractable(false);
  pending = true;
  // Runs on this component: disabling it drops the wait, and OnEnable ends the lock instead.
  if (IsActiveAndEnabled()) CoroutineUtility::Do(*this, [this] { ClickProtectionEnd(); }, delay);
}

void ToggleClickProtection::ClickProtectionEnd() {
  pending = false;
  if (toggle) toggle->SetInteractable(true);
}

void ToggleClickProtection::OnEnable() {
  if (pending) ClickProtectionEnd();
}
