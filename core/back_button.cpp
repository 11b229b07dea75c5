/*
 * Keeps the enabled back buttons of each world in a list used like a stack: OnEnable appends,
 * OnDisable erases, and OnBackPressed acts only in the button at the end. The active flag and the
 * last handled frame sit in the same per-world record, so the buttons of one world share them.
 * ClickProtection does not touch that record.
 */
#include "core/back_button.h"

#include <algorithm>

#include "core/coroutine_utility.h"
#include "core/routine_host.h"
#include "engine/log/debug.h"
#include "engine/runtime/time.h"
#include "engine/runtime/world.h"
#include "engine/runtime/world_local.h"

namespace {
// A world's back key.
struct BackKey {
  bool active = true;
  std::vector<BackButton*> buttons;
  // The frame whose back key already clicked a button: a click that opens a new back button in
  // the same frame must not let the key close that one too.
  int handledFrame = -1;
};
BackKey& KeyOf(const BackButton& button) { return engine::WorldLocal<BackKey>(button.gameObject().world()); }
}  // namespace

BackButton::Switch BackButton::IsActive;

BackButton::Switch::operator bool() const { return engine::WorldLocal<BackKey>().active; }

BackButton::Switch& BackButton::Switch::operator=(bool on) {
  engine::WorldLocal<BackKey>().active = on;
  return *this;
}

std::vector<BackButton*>& BackButton::backButtons() { return engine::WorldLocal<BackKey>().buttons; }

void BackButton::Awake() { button.Reset(GetComponent<engine::Button>()); }

void BackButton::OnEnable() {
  std::vector<BackButton*>& buttons = KeyOf(*this).buttons;
  if (std::find(buttons.begin(), buttons.end(), this) == buttons.end()) buttons.push_back(this);
}

void BackButton::OnDisable() { std::erase(KeyOf(*this).buttons, this); }

void BackButton::OnBackPressed() {
  BackKey& key = KeyOf(*this);
  if (!key.active || key.buttons.empty() || key.buttons.back() != this) return;
  if (key.handledFrame == engine::Time::frameCount()) return;
  // Set before the click, because listeners run inside Invoke and may enable another back button.
  // A press that finds no Button uses up the frame too.
  key.handledFrame = engine::Time::frameCount();
  if (!button) {
    engine::Debug::LogWarning("BackButton {0} has no Button", Name());
    return;
  }
  button->onClick.Invoke();
}

void BackButton::ClickProtection() {
  if (!button) {
    engine::Debug::LogWarning("BackButton {0} has no Button", Name());
    return;
  }
  button->SetInteractable(false);
  // The callback holds its own reference instead of this, as the component may be gone before the
  // second has passed.
  engine::Ref<engine::Button> target = button;
  CoroutineUtility::Do(RoutineHost::Instance(), [target] {
    if (target) target->SetInteractable(true);
  }, 1.0f);
}
