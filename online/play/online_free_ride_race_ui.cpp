/*
 * Drives the screen of the online races from the offer in the start zone to the result. Touching a
 * zone makes its race the shown one and arms the trigger button; that button opens the enter
 * dialog, and registering sends a request and puts up the preloader until the race accepts or
 * declines. From then on the race pushes its state, timer, start and finish, and each of those
 * handlers first checks that the sender is the shown race. The player's choices go back to the
 * race as calls, while the widgets are redrawn from its shared record.
 */
#include "online/play/online_free_ride_race_ui.h"

#include <cmath>

#include "core/player_coins.h"
#include "core/scenes/game_controller.h"
#include "core/shop_behaviour.h"
#include "core/text_localization.h"
#include "driving/car_behaviour.h"
#include "engine/log/format.h"
#include "engine/runtime/time.h"
#include "missions/on_mission_trigger_ui.h"
#include "online/bad_words_filter_proxy.h"
#include "online/drivo_network.h"
#include "online/play/online_free_ride_race.h"
#include "online/play/player_ready_ui_holder.h"

namespace {
// A duration as whole milliseconds, as a time span keeps it.
long long Millis(float seconds) { return std::llround(static_cast<double>(std::max(0.0f, seconds)) * 1000.0); }
// Switches the group's whole object instead of calling its Show or Hide; a null group is skipped.
void Activate(GUIGroup* group, bool active) {
  if (group) group->gameObject().SetActive(active);
}
}  // namespace

// Fractions of a second are cut, not rounded: 49.5 s is 49500 ms and reads "00:49". Minutes wrap
// at 60, so a full hour reads "00:00".
std::string OnlineFreeRideRaceUI::LockText(float seconds) {
  const long long ms = Millis(seconds);
  return engine::Format("{0:00}:{1:00}", static_cast<int>(ms / 60000 % 60), static_cast<int>(ms / 1000 % 60));
}

// Splits like LockText but leaves the minutes unpadded: 75 s is 75000 ms, which gives minute 1 and
// second 15, so "1:15".
std::string OnlineFreeRideRaceUI::TimerText(float seconds) {
  const long long ms = Millis(seconds);
  return engine::Format("{0}:{1:00}", static_cast<int>(ms / 60000 % 60), static_cast<int>(ms / 1000 % 60));
}

// 83.25 s is 83250 ms: minute 1, second 23, remainder 250, so "1:23.250". Millis raises a negative
// duration to zero, which reads "0:00.000".
std::string OnlineFreeRideRaceUI::RaceTimeText(float seconds) {
  const long long ms = Millis(seconds);
  return engine::Format("{0}:{1:00}.{2:000}", static_cast<int>(ms / 60000 % 60), static_cast<int>(ms / 1000 % 60),
                        static_cast<int>(ms % 1000));
}

void OnlineFreeRideRaceUI::Describe(engine::Fields& f) {
  MissionUI::Describe(f);
  f("enterDialog", enterDialog);
  f("readyUI", readyUI);
  f("enterButton", enterButton);
  f("lockTimerUI", lockTimerUI);
  f("preloader", preloader);
  f("lockTimerText", lockTimerText);
  f("raceNameText", raceNameText);
  f("betEnterText", betEnterText);
  f("betText", betText);
  f("exitButton", exitButton);
  f("readyToggle", readyToggle);
  f("defaultPlayerNameColor", defaultPlayerNameColor);
  f("localPlayerColor", localPlayerColor);
  f("waitingPlayerLabelText", waitingPlayerLabelText);
  f("readyLabelText", readyLabelText);
  f("readyTimerText", readyTimerText);
  f("timerText", timerText);
  f("rewardText", rewardText);
  f("raceTimeText", raceTimeText);
  f("finishUIPopup", finishUIPopup);
  f("failUIPopup", failUIPopup);
}

void OnlineFreeRideRaceUI::Handlers(engine::HandlerTable& h) {
  MissionUI::Handlers(h);
  h("OnRegisterButtonPressed", &OnlineFreeRideRaceUI::OnRegisterButtonPressed);
}

void OnlineFreeRideRaceUI::Awake() {
  // This screen neither hides the base's panels at creation nor follows the mission-start event.
  playerReadyUIHolders.clear();
  // The rows are collected once, and RefreshPlayerReadyUI fills them in this order; a row added
  // under the screen later is not picked up.
  for (PlayerReadyUIHolder* row : gameObject().GetComponentsInChildren<PlayerReadyUIHolder>(true)) playerReadyUIHolders.emplace_back(row);
  if (exitButton) exitButton->onClick.AddListener([self = engine::Ref<OnlineFreeRideRaceUI>(this)] {
    if (self) self->OnExitRaceButtonPressed();
  });
}

// Each enabling starts from a blank screen, so a panel left open when the screen was last disabled
// does not come back.
void OnlineFreeRideRaceUI::OnEnable() {
  Activate(enterDialog.Get(), false);
  Activate(mainUI.Get(), false);
  Activate(timerUI.Get(), false);
  Activate(finishUIPopup.Get(), false);
  Activate(failUIPopup.Get(), false);
  Activate(readyUI.Get(), false);
}

void OnlineFreeRideRaceUI::OnDisable() {
  // Ends a running LockCountdown. No lock time is lost, because ShowEnterUI works out the
  // remainder again from the race's lastLeft.
  StopAllRoutines();
  if (onTriggerUI) onTriggerUI->SetVisible(false);
}

void OnlineFreeRideRaceUI::OnRaceTriggerStateChanged(OnlineFreeRideRace* r, bool onTrigger) {
  // Set before the early returns and also on leaving the zone, since Shows and the register button
  // depend on it. A null race clears it, after which notifications are ignored.
  race.Reset(r);
  if (!r) return;
  if (r->IsRegistered) {
    if (enterDialog) enterDialog->Hide();
    return;
  }
  if (onTrigger) {
    if (onTriggerUI) {
      // The callback keeps the race it was armed for, so the button opens that race's dialog even
      // if the shown race has changed since. Both references are tested because either object may
      // be gone by the time of the press.
      onTriggerUI->Set(r->uiConfig, [self = engine::Ref<OnlineFreeRideRaceUI>(this), shown = engine::Ref<OnlineFreeRideRace>(r)] {
        if (!self || !shown) return;
        self->ShowEnterUI(shown.Get());
        if (GameController* driver = GameController::Instance())
          if (driver->CurrentCar.controller) CarBehaviour::StopCar(*driver->CurrentCar.controller, 2, {});
        if (self->onTriggerUI) self->onTriggerUI->SetVisible(false);
      });
      // The prompt stays hidden while the enter dialog is already open.
      onTriggerUI->SetVisible(!(enterDialog && enterDialog->IsShown()));
    }
  } else {
    if (onTriggerUI) onTriggerUI->SetVisible(false);
    StopAllRoutines();
  }
}

void OnlineFreeRideRaceUI::ShowEnterUI(OnlineFreeRideRace* r) {
  if (!r) return;
  if (raceNameText) raceNameText->text = TextLocalization::Localize(r->uiConfig.name);
  if (betEnterText) betEnterText->text = std::to_string(r->bet);
  if (betText) betText->text = std::to_string(r->bet);
  // Time since the player last left this race before a start. Below the lock time, the enter
  // button is withheld for the remainder: if the lock were 60 s and the exit 10 s ago, the
  // countdown would begin at 50.
  const float since = engine::Time::time() - r->lastLeft;
  if (since < OnlineFreeRideRace::LOCK_TIME_AFTER_EXIT) {
    StartRoutine(LockCountdown(OnlineFreeRideRace::LOCK_TIME_AFTER_EXIT - since));
  } else {
    if (enterButton) enterButton->Show();
    if (lockTimerUI) lockTimerUI->Hide();
  }
  if (enterDialog) enterDialog->Show();
}

engine::Routine OnlineFreeRideRaceUI::LockCountdown(float timeLeft) {
  if (enterButton) enterButton->Hide();
  if (lockTimerUI) lockTimerUI->Show();
  // Runs in half-second steps and may overshoot by less than one step: from 1.2 it writes at 1.2,
  // 0.7 and 0.2, so the button returns after 1.5 s.
  while (timeLeft > 0) {
    if (lockTimerText) lockTimerText->text = LockText(timeLeft);
    co_await engine::Wait::Seconds(0.5f);
    timeLeft -= 0.5f;
  }
  if (enterButton) enterButton->Show();
  if (lockTimerUI) lockTimerUI->Hide();
}

void OnlineFreeRideRaceUI::OnRegisterButtonPressed() {
  if (!race) return;
  // The balance is compared before anything is sent. Coins equal to the stake are enough; with
  // fewer the shop opens and the enter dialog is not closed, so the player can press again.
  if (PlayerCoins::Coins() < race->bet) {
    ShopBehaviour::Show(ShopBehaviour::OpenAction::ShowCoins);
    return;
  }
  race->RequestEnterRace();
  if (enterDialog) enterDialog->Hide();
  if (preloader) preloader->Show();
}

void OnlineFreeRideRaceUI::OnEnterRace(OnlineFreeRideRace* r) {
  if (!Shows(r)) return;
  if (preloader) preloader->Hide();
  OnRaceStateUpdated(r);
}

void OnlineFreeRideRaceUI::OnPlayerRegistrationDeclined(OnlineFreeRideRace* r) {
  if (!Shows(r)) return;
  if (preloader) preloader->Hide();
}

void OnlineFreeRideRaceUI::OnRaceStateUpdated(OnlineFreeRideRace* r) {
  if (!Shows(r)) return;
  Activate(mainUI.Get(), r->IsRegistered);
  // The ready panel covers only the time between registration and start, while the main panel
  // above follows registration alone.
  Activate(readyUI.Get(), r->IsRegistered && !r->Started() && !r->Finished());
  if (r->IsRegistered) RefreshPlayerReadyUI();
}

void OnlineFreeRideRaceUI::RefreshPlayerReadyUI() {
  if (!race) return;
  if (readyToggle) {
    // Removing the old listener first keeps exactly one attached however often this refresh runs;
    // otherwise one click would call the race several times. Setting the toggle without notifying
    // keeps a redraw from being taken for the player's own click.
    if (toggleToken_ >= 0) readyToggle->onValueChanged.RemoveListener(toggleToken_);
    readyToggle->SetIsOnWithoutNotify(race->Ready());
    // Once ready, a player cannot take it back.
    readyToggle->SetInteractable(!race->Ready());
    toggleToken_ = readyToggle->onValueChanged.AddListener([self = engine::Ref<OnlineFreeRideRaceUI>(this)](bool ready) {
      if (self) self->OnReadyToggleStateChanged(ready);
    });
  }
  // One index runs through both loops: the first fills rows in registration order, the second
  // hides those left over. With 2 players and 4 rows it stops at 2, and rows 2 and 3 are hidden;
  // players beyond the last row are not listed.
  std::size_t row = 0;
  for (const auto& [actor, ready] : race->state.players) {
    if (row >= playerReadyUIHolders.size()) break;
    PlayerReadyUIHolder* holder = playerReadyUIHolders[row++].Get();
    if (!holder) continue;
    holder->gameObject().SetActive(true);
    if (holder->nameText) {
      const engine::net::NetPlayer* player = DrivoNetwork::FindPlayer(actor);
      // A listed player who already left the room has no name to show.
      holder->nameText->text = player ? TZ::BadWordsFilter::BadWordsFilterExtensions::ReplaceBadWords(player->nickName) : "-";
      holder->nameText->color = actor == race->PlayerID() ? localPlayerColor : defaultPlayerNameColor;
    }
    if (holder->readyToggle) holder->readyToggle->SetIsOnWithoutNotify(ready);
  }
  for (; row < playerReadyUIHolders.size(); ++row)
    if (playerReadyUIHolders[row]) playerReadyUIHolders[row]->gameObject().SetActive(false);
  // Exactly one of the two labels is enabled. When too few players are ready, the countdown text
  // is cleared as well, so an old time does not linger beside the waiting label.
  const bool enough = race->NeededPlayerCountReady();
  if (readyLabelText) readyLabelText->SetEnabled(enough);
  if (waitingPlayerLabelText) waitingPlayerLabelText->SetEnabled(!enough);
  if (!enough && readyTimerText) readyTimerText->text.clear();
}

void OnlineFreeRideRaceUI::OnReadyToggleStateChanged(bool ready) {
  if (race && race->IsRegistered) race->ChangeReadyState(ready);
}

void OnlineFreeRideRaceUI::OnUpdateTimer(OnlineFreeRideRace* r, float timer) {
  if (!Shows(r) || !r->IsRegistered) return;
  // One notification serves two clocks: before the start it writes the ready countdown, afterwards
  // the race timer.
  engine::Text* target = r->Started() ? timerText.Get() : readyTimerText.Get();
  if (target) target->text = TimerText(timer);
}

void OnlineFreeRideRaceUI::OnRaceStarted(OnlineFreeRideRace* r) {
  if (!Shows(r)) return;
  if (timerUI) timerUI->Show();
}

void OnlineFreeRideRaceUI::OnRaceFinished(OnlineFreeRideRace* r, bool win) {
  if (!Shows(r)) return;
  Activate(mainUI.Get(), false);
  Activate(timerUI.Get(), false);
  // raceTime is lastFinished minus lastStarted, so the race must have stored its finish time
  // before it sends this notification.
  if (raceTimeText) raceTimeText->text = RaceTimeText(r->raceTime());
  if (win) {
    if (finishUIPopup) finishUIPopup->Show();
  } else if (failUIPopup) {
    failUIPopup->Show();
  }
}

void OnlineFreeRideRaceUI::OnExitRaceButtonPressed() {
  // The button works only between registration and start; once the race runs, a press does
  // nothing.
  if (race && race->IsRegistered && !race->Started()) race->LeaveRace();
}

void OnlineFreeRideRaceUI::OnExitRace(OnlineFreeRideRace* r) {
  if (!Shows(r)) return;
  // Only the ready panel closes here; the main panel is left to OnRaceStateUpdated, which hides it
  // once the race is no longer registered.
  Activate(readyUI.Get(), false);
}
