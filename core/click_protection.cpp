#include "core/click_protection.h"

#include "core/coroutine_utility.h"
#include "engine/log/debug.h"

void ClickProtection::Awake() {
  control_.Reset(Attach());
  if (!control_) engine::Debug::LogWarning("{0} {1} has no {2}", typeName_, Name(), controlName_);
}

void ClickProtection::OnDestroy() {
  if (control_) Detach();
}

void ClickProtection::Lock() {
  control_->SetInteractable(false);
  pending = true;
  // Runs on this component: disabling it drops the wait, and OnEnable ends the lock instead.
  if (IsActiveAndEnabled()) CoroutineUtility::Do(*this, [this] { ClickProtectionEnd(); }, LockSeconds());
}

void ClickProtection::ClickProtectionEnd() {
  pending = false;
  if (control_) control_->SetInteractable(true);
}

void ClickProtection::OnEnable() {
  if (pending) ClickProtectionEnd();
}
