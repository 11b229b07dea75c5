#include "core/back_button.h"

#include <algorithm>

#include "core/coroutine_utility.h"
#include "core/routine_host.h"
#include "engine/log/debug.h"
#include "engine/runtime/time.h"
#include "engine/runtime/world.h"

bool BackButton::IsActive = true;
std::vector<BackButton*> BackButton::backButtons;

namespace {
// The frame whose back key already clicked a button: a click that opens a new back button in
// the same frame must not let the key close that one too.
const engine::World* handledWorld = nullptr;
int handledFrame = -1;
}  // namespace

void BackButton::Awake() { button.Reset(GetComponent<engine::Button>()); }

void BackButton::OnEnable() {
  if (std::find(backButtons.begin(), backButtons.end(), this) == backButtons.end()) backButtons.push_back(this);
}

void BackButton::OnDisable() { backButtons.erase(std::remove(backButtons.begin(), backButtons.end(), this), backButtons.end()); }

void BackButton::OnBackPressed() {
  if (!IsActive || backButtons.empty() || backButtons.back() != this) return;
  const engine::World* world = &gameObject().world();
  if (handledWorld == world && handledFrame == engine::Time::frameCount()) return;
  handledWorld = world;
  handledFrame = engine::Time::frameCount();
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
  engine::Ref<engine::Button> target = button;
  CoroutineUtility::Do(RoutineHost::Instance(), [target] {
    if (target) target->SetInteractable(true);
  }, 1.0f);
}
