#include "core/button_click_propection.h"

#include "core/coroutine_utility.h"
#include "engine/log/debug.h"

void ButtonClickPropection::Awake() {
  button.Reset(GetComponent<engine::Button>());
  if (!button) {
    engine::Debug::LogWarning("ButtonClickPropection {0} has no Button", Name());
    return;
  }
  button->onClick.AddListener(this, &ButtonClickPropection::OnClick);
}

void ButtonClickPropection::OnDestroy() {
  if (button) button->onClick.RemoveListener(this, &ButtonClickPropection::OnClick);
}

void ButtonClickPropection::OnClick() {
  button->SetInteractable(false);
  pending = true;
  // Runs on this component: disabling it drops the wait, and OnEnable ends the lock instead.
  if (IsActiveAndEnabled()) CoroutineUtility::Do(*this, [this] { ClickProtectionEnd(); }, time);
}

void ButtonClickPropection::ClickProtectionEnd() {
  pending = false;
  if (button) button->SetInteractable(true);
}

void ButtonClickPropection::OnEnable() {
  if (pending) ClickProtectionEnd();
}
