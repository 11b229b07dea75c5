/*
 * Runs a daily bonus row on network time instead of the device's clock. OnEnable collects the
 * cards and starts InitialCheck, which retries until it has the time and then starts two routines:
 * Countdown lowers bonusUnlockTime each frame, and PerSecond shows it and unlocks the current card
 * at zero. A card's onEarned leads to CheckDate, which asks for the time again before it pays. The
 * last claim's day and the stage live in GameData, while available_ tells whether the current card
 * is open.
 */
#include "services/timed_bonus_controller.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "core/game_data.h"
#include "core/game_save_manager.h"
#include "core/global_audio_system.h"
#include "core/gui_group.h"
#include "core/string_extensions.h"
#include "engine/log/debug.h"
#include "engine/log/format.h"
#include "engine/object/game_object.h"
#include "engine/reflect/fields.h"
#include "engine/reflect/type_registry.h"
#include "engine/runtime/time.h"
#include "engine/runtime/world.h"
#include "engine/widgets/text.h"
#include "services/timed_bonus_stage.h"
#include "services/twenty_min_menu.h"

namespace {

// Stored claims are found by this hashed tag. Changing PREFS_TAG or the "_stage" suffix would
// orphan them, and players would read as having never claimed.
const std::string& TimeKey() {
  static const std::string key = StringExtensions::GetStableHashString(TimedBonusController::PREFS_TAG);
  return key;
}

const std::string& StageKey() {
  static const std::string key =
      StringExtensions::GetStableHashString(std::string(TimedBonusController::PREFS_TAG) + "_stage");
  return key;
}

void SetActive(engine::Ref<engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

// What a time request ended with, shared with the callbacks so a routine that stops first
// leaves them nothing dangling.
struct Answer {
  bool done = false;
  bool success = false;
};

}  // namespace

// Ticks of 100 ns, cut to the start of the claim's day. The default 0 puts the next day far in the
// past, so a new player's first card opens at once, at stage 0.
std::int64_t TimedBonusController::LastBonusTime() { return GameData::GetLong(TimeKey(), 0); }
void TimedBonusController::SetLastBonusTime(std::int64_t ticks) { GameData::SetLong(TimeKey(), ticks); }
std::int32_t TimedBonusController::BonusStage() { return GameData::GetInt(StageKey(), 0); }
void TimedBonusController::SetBonusStage(std::int32_t stage) { GameData::SetInt(StageKey(), stage); }

void TimedBonusController::Describe(engine::Fields& f) {
  f("mainUI", mainUI);
  f("panelUI", panelUI);
  f("buttonUI", buttonUI);
  f("loadUI", loadUI);
  f("lockedUI", lockedUI);
  f("unlockedUI", unlockedUI);
  f("noConnection", noConnection);
  f("timeText", timeText);
  f("bonusClip", bonusClip);
  f("volume", volume);
  f("loadingPanel", loadingPanel);
}

void TimedBonusController::Handlers(engine::HandlerTable& h) {
  h("Show", &TimedBonusController::Show);
  h("Hide", &TimedBonusController::Hide);
}

void TimedBonusController::Show() {
  if (panelUI) panelUI->Show();
}

void TimedBonusController::Hide() {
  if (panelUI) panelUI->Hide();
  if (mainUI) mainUI->Hide();
}

void TimedBonusController::OnEnable() {
  twentyMin.Reset(engine::World::Current().FindObjectOfType<TwentyMinMenu>(true));
  // Cards stay closed until the time is known; PerSecond opens one later.
  available_ = false;
  stages = GetComponentsInChildren<TimedBonusStage>(true);
  RefreshStages();
  if (stages.empty()) return;
  SetActive(loadUI, true);
  StartRoutine(InitialCheck());
}

void TimedBonusController::OnDisable() {
  // The handlers capture this controller, so they must not stay on the cards. A card may be gone
  // already, hence the test.
  for (auto& [card, token] : listeners_)
    if (card) card->onEarned.Unsubscribe(token);
  listeners_.clear();
  StopAllRoutines();
  countdown_ = perSecond_ = {};
}

// Each failed attempt shows noConnection and waits three seconds before asking again; the first
// success ends the routine.
engine::Routine TimedBonusController::InitialCheck() {
  for (;;) {
    SetActive(lockedUI, false);
    SetActive(unlockedUI, false);
    SetActive(buttonUI, false);
    auto answer = std::make_shared<Answer>();
    internetTime.GetUtcTimeAsync([answer] { answer->done = answer->success = true; }, [answer] { answer->done = true; });
    // The raw pointer is good for the whole wait because this routine's own shared_ptr keeps the
    // Answer alive.
    Answer* seen = answer.get();
    auto done = [seen] { return seen->done; };
    co_await engine::Wait::Until(done);
    SetActive(loadUI, false);
    if (answer->success) {
      lastUtcTime = internetTime.TimeSpan();
      countdown_ = StartRoutine(Countdown());
      perSecond_ = StartRoutine(PerSecond());
      SetActive(buttonUI, true);
      SetActive(noConnection, false);
      co_return;
    }
    SetActive(noConnection, true);
    co_await engine::Wait::Seconds(3);
  }
}

// The subtraction is done in whole ticks, as a float could not hold a full date to the second.
// Last claim on day D: at 18:00 that day the result is 21600, at 18:00 on D+1 it is -64800.
float TimedBonusController::SecondsToNextDay(std::int64_t now) const {
  const std::int64_t next = InternetTime::DateOf(LastBonusTime()) + InternetTime::TICKS_PER_DAY;
  return static_cast<float>(static_cast<double>(next - now) / 1e7);
}

engine::Routine TimedBonusController::Countdown() {
  bonusUnlockTime = SecondsToNextDay(lastUtcTime);
  for (;;) {
    co_await engine::Wait::NextFrame();
    // Unscaled time keeps the countdown going when the game is paused or slowed.
    bonusUnlockTime -= engine::Time::unscaledDeltaTime();
  }
}

engine::Routine TimedBonusController::PerSecond() {
  // Lets Countdown set bonusUnlockTime first; a value left from earlier could unlock a card
  // wrongly.
  co_await engine::Wait::NextFrame();
  for (;;) {
    if (bonusUnlockTime <= 0) {
      // The time stays at or below zero until a claim, so the flag keeps the menu from being
      // initialised again every second.
      if (!nextDayTwentyMin) {
        nextDayTwentyMin = true;
        if (twentyMin) twentyMin->MenuInitialize();
      }
      // Within a day of the last claim's day the row goes on; after a missed day it starts over.
      if (!available_) UnlockStage(bonusUnlockTime > -BONUS_PERIOD ? BonusStage() : 0);
    }
    ShowTimer();
    co_await engine::Wait::Realtime(1);
  }
}

void TimedBonusController::ShowTimer() {
  const float t = std::max(bonusUnlockTime, 0.0f);
  SetActive(lockedUI, t > 0);
  SetActive(unlockedUI, t == 0);
  if (t <= 0 || !timeText) return;
  // 3725.8 seconds shows as 1:02:05. Below one second the text reads 0:00:00 while the row is
  // still locked.
  const auto whole = static_cast<std::int64_t>(std::floor(t));
  timeText->text = engine::Format("{0}:{1:00}:{2:00}", whole / 3600, whole / 60 % 60, whole % 60);
}

void TimedBonusController::UnlockStage(int stage) {
  const int count = static_cast<int>(stages.size());
  if (count == 0) return;
  // With five cards a stored stage of 7 opens the last one, index 4.
  int s = std::min(stage, count - 1);
  // A stored stage below the first card would index before the row.
  if (s < 0) {
    engine::Debug::LogWarning("Daily bonus stage {0} is out of range, unlocking stage 0", stage);
    s = 0;
  }
  // The corrected stage is stored, and available_ set, before RefreshStages, which reads both.
  SetBonusStage(s);
  engine::Debug::Log("Unlock stage {0}", s);
  if (mainUI && !mainUI->IsShown()) mainUI->Show();
  available_ = true;
  RefreshStages();
  TimedBonusStage* card = stages[static_cast<std::size_t>(s)];
  // The same card can be unlocked again while the controller stays enabled; a second subscription
  // would run CheckDate twice for one claim.
  const bool listening = std::any_of(listeners_.begin(), listeners_.end(), [card](const auto& l) { return l.first.Get() == card; });
  if (!listening)
    listeners_.emplace_back(engine::Ref<TimedBonusStage>(card), card->onEarned.Subscribe([this](std::function<void()> reward) { CheckDate(std::move(reward)); }));
}

void TimedBonusController::RefreshStages() {
  const int stage = BonusStage();
  // At stage 2 the cards at 0 and 1 count as passed, and the third, labelled day 3, is open if
  // available_ is set.
  for (std::size_t i = 0; i < stages.size(); ++i) {
    stages[i]->SetDay(static_cast<int>(i) + 1);
    stages[i]->SetAvailable(static_cast<int>(i) == stage && available_, static_cast<int>(i) < stage);
  }
}

// InitialCheck starts a new pair after a failure; with the old Countdown still running, time would
// fall twice as fast.
void TimedBonusController::StopCounting() {
  StopRoutine(countdown_);
  StopRoutine(perSecond_);
  countdown_ = perSecond_ = {};
}

void TimedBonusController::CheckDate(std::function<void()> reward) {
  SetActive(loadingPanel, true);
  auto closeWindow = [this] {
    if (mainUI) mainUI->Hide();
    SetActive(loadingPanel, false);
  };
  internetTime.GetUtcTimeAsync(
      [this, reward, closeWindow] {
        const std::int64_t now = internetTime.TimeSpan();
        // Compares calendar days, not elapsed hours: a claim at 23:50 allows the next at 00:10,
        // while a second one on the same day only locks the row.
        if (InternetTime::DayNumber(LastBonusTime()) < InternetTime::DayNumber(now)) {
          SetLastBonusTime(InternetTime::DateOf(now));
          // With seven cards, stage 6 wraps to 0. The lower bound of 1 avoids a division by zero
          // when there are no cards.
          SetBonusStage((BonusStage() + 1) % static_cast<int>(std::max<std::size_t>(stages.size(), 1)));
          available_ = false;
          RefreshStages();
          if (reward) reward();
          // Saving follows the date, the stage and the reward, so they are written together.
          GameSaveManager::Save(false);
          if (bonusClip) GlobalAudioSystem::PlayGuiSound(bonusClip, volume);
        } else {
          SetActive(lockedUI, true);
          SetActive(unlockedUI, false);
        }
        bonusUnlockTime = SecondsToNextDay(now);
        closeWindow();
      },
      [this, closeWindow] {
        SetActive(noConnection, true);
        StopCounting();
        // A disabled controller starts nothing here; its next OnEnable begins the check anew.
        if (IsActiveAndEnabled()) StartRoutine(InitialCheck());
        closeWindow();
      });
}

// Only hides the window; the claim itself runs through onEarned and CheckDate.
void TimedBonusController::OnBonusEarned(TimedBonusStage*) {
  if (mainUI) mainUI->Hide(1.0f);
}
