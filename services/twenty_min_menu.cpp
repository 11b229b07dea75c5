/*
 * Shows one of four panels according to the controller's answer. Start shows Loading and sends the
 * first query; OnCatchTime then switches panels and starts either a retry after three seconds or
 * the once-a-second countdown text. The menu listens for a single answer per query and subscribes
 * again with the next one.
 */
#include "services/twenty_min_menu.h"

#include <cmath>

#include "core/gui_group.h"
#include "engine/log/format.h"
#include "engine/object/game_object.h"
#include "engine/reflect/fields.h"
#include "engine/reflect/type_registry.h"
#include "engine/runtime/routine.h"
#include "engine/widgets/text.h"
#include "services/twenty_min_bonus_controller.h"

void TwentyMinMenu::Describe(engine::Fields& f) {
  f("loadingPanel", loadingPanel);
  f("timerPanel", timerPanel);
  f("noConnectPanel", noConnectPanel);
  f("nextDayPanel", nextDayPanel);
  f("timeText", timeText);
}

void TwentyMinMenu::Handlers(engine::HandlerTable& h) {
  h("Show", &TwentyMinMenu::Show);
  h("Hide", &TwentyMinMenu::Hide);
  h("MenuInitialize", &TwentyMinMenu::MenuInitialize);
}

void TwentyMinMenu::Start() {
  FindGroup();
  SetState(TwentyBonusStates::Loading);
  // The controller registers itself in Awake, which must have run by now. With a null result
  // MenuInitialize does nothing and the panel stays on Loading.
  controller.Reset(TwentyMinBonusController::sharedInstance());
  MenuInitialize();
}

void TwentyMinMenu::OnDisable() {
  StopListening();
  // The listener is gone, so no answer would clear the flag; left set, it would block later
  // queries.
  initialization_ = false;
}

void TwentyMinMenu::FindGroup() {
  if (!group) group.Reset(GetComponentInChildren<GUIGroup>(true));
}

// The menu may be shown before it starts.
void TwentyMinMenu::Show() {
  FindGroup();
  if (group) group->Show();
}

void TwentyMinMenu::Hide() {
  FindGroup();
  if (group) group->Hide();
}

void TwentyMinMenu::MenuInitialize() {
  if (initialization_ || !controller) return;
  initialization_ = true;
  listener_ = controller->MenuInitialize([this](TwentyBonusStates state) { OnCatchTime(state); });
}

void TwentyMinMenu::StopListening() {
  // A token of -1 means nothing is subscribed, which makes repeated calls harmless.
  if (listener_ >= 0) TwentyMinBonusController::onCatchTime.Unsubscribe(listener_);
  listener_ = -1;
}

void TwentyMinMenu::OnCatchTime(TwentyBonusStates state) {
  SetState(state);
  if (state == TwentyBonusStates::NoConnect) StartRoutine(Retry());
  if (state == TwentyBonusStates::Timer) StartRoutine(CountdownDisplay());
  // Clearing the flag is what lets Retry send another query three seconds later.
  initialization_ = false;
  StopListening();
}

engine::Routine TwentyMinMenu::Retry() {
  co_await engine::Wait::Seconds(3);
  // Goes through the same guard, so a query already pending is not doubled.
  MenuInitialize();
}

engine::Routine TwentyMinMenu::CountdownDisplay() {
  while (currentState == TwentyBonusStates::Timer) {
    if (!controller) co_return;
    const float left = controller->Timer();
    // The controller leaves its timer below zero once the bonus is earned, so the display finds
    // the end by itself without a new query.
    if (left < 0) {
      SetState(TwentyBonusStates::NextDay);
      co_return;
    }
    const int minutes = static_cast<int>(std::floor(left / 60));
    // Both parts round down: 419.5 s gives 6 minutes and 59.5 s, shown as 6:59.
    const int seconds = static_cast<int>(std::floor(left - minutes * 60.0f));
    if (timeText) timeText->text = engine::Format("{0}:{1:00}", minutes, seconds);
    // Real time, to match the unscaled time the controller counts.
    co_await engine::Wait::Realtime(1);
  }
}

void TwentyMinMenu::SetState(TwentyBonusStates state) {
  currentState = state;
  // Pairs each panel with its state, so one pass turns on the match and turns off the rest; unset
  // panels are skipped.
  const std::pair<engine::Ref<engine::GameObject>*, TwentyBonusStates> panels[] = {
      {&loadingPanel, TwentyBonusStates::Loading},
      {&timerPanel, TwentyBonusStates::Timer},
      {&noConnectPanel, TwentyBonusStates::NoConnect},
      {&nextDayPanel, TwentyBonusStates::NextDay}};
  for (auto& [panel, own] : panels)
    if (*panel) (*panel)->SetActive(state == own);
}
