/*
 * Runs a countdown that an internet time query switches on and Update finishes. MenuInitialize
 * compares the day of the answer with the day last earned, loads the seconds left and reports a
 * state to the listeners. Update then counts down, stores the remainder now and then, and at the
 * end records the day, refills the stored time and grants the blueprints. The earned day lives in
 * GameData, the remainder in the key-value store.
 */
#include "services/twenty_min_bonus_controller.h"

#include <cmath>

#include "core/game_data.h"
#include "core/game_save_manager.h"
#include "core/game_timer.h"
#include "core/player_blueprints.h"
#include "core/string_extensions.h"
#include "engine/log/debug.h"
#include "engine/object/game_object.h"
#include "engine/runtime/time.h"
#include "engine/runtime/world.h"
#include "engine/runtime/world_local.h"
#include "engine/store/key_value_store.h"

namespace {

struct Shared {
  engine::Ref<TwentyMinBonusController> controller;
};

const std::string& DayKey() {
  static const std::string key = StringExtensions::GetStableHashString(TwentyMinBonusController::LastBonusDay_TAG);
  return key;
}

const std::string& TimeKey() {
  static const std::string key = StringExtensions::GetStableHashString(TwentyMinBonusController::TimeBonus_TAG);
  return key;
}

}  // namespace

TwentyMinBonusController* TwentyMinBonusController::sharedInstance() {
  return engine::WorldLocal<Shared>().controller.Get();
}

std::int32_t TwentyMinBonusController::LastBonusDay() { return GameData::GetInt(DayKey(), 0); }

void TwentyMinBonusController::SetLastBonusDay(std::int32_t day) { GameData::SetInt(DayKey(), day); }

float TwentyMinBonusController::TimeBonus() {
  // NaN fails both range comparisons below, so it needs the separate finiteness test.
  const float stored = engine::KeyValueStore::Instance().GetFloat(TimeKey(), timeWait);
  // A value that never counts down to the end would keep the bonus from ever paying.
  if (!std::isfinite(stored) || stored < 0 || stored > timeWait) {
    engine::Debug::LogWarning("Stored twenty-minute time {0} is out of range, starting from {1}", stored, timeWait);
    return timeWait;
  }
  return stored;
}

void TwentyMinBonusController::SetTimeBonus(float seconds) { engine::KeyValueStore::Instance().SetFloat(TimeKey(), seconds); }

void TwentyMinBonusController::Awake() {
  Shared& shared = engine::WorldLocal<Shared>();
  // A scene may bring its own copy: the newcomer destroys itself and the first keeps its
  // countdown.
  if (shared.controller && shared.controller.Get() != this) {
    engine::World::Current().Destroy(&gameObject());
    return;
  }
  shared.controller.Reset(this);
  engine::World::Current().DontDestroyOnLoad(gameObject());
}

void TwentyMinBonusController::OnDestroy() {
  Shared& shared = engine::WorldLocal<Shared>();
  // A destroyed duplicate was not registered, so it must leave the slot alone.
  if (shared.controller.Get() == this) shared.controller.Reset(nullptr);
}

int TwentyMinBonusController::MenuInitialize(std::function<void(TwentyMinMenu::TwentyBonusStates)> listener) {
  const int token = listener ? onCatchTime.Subscribe(std::move(listener)) : -1;
  internetTime.GetUtcTimeAsync(
      [this] {
        utcTime = internetTime.TimeSpan();
        // Strictly less: with day 100 stored, an answer on day 100 or 99 gives NextDay, and day
        // 101 starts the timer.
        inProcess = LastBonusDay() < InternetTime::DayNumber(utcTime);
        // dSeconds keeps the amount left at the query, which Update adds to utcTime to find the
        // end.
        timer = dSeconds = TimeBonus();
        onCatchTime.Raise(inProcess ? TwentyMinMenu::TwentyBonusStates::Timer : TwentyMinMenu::TwentyBonusStates::NextDay);
      },
      [] { onCatchTime.Raise(TwentyMinMenu::TwentyBonusStates::NoConnect); });
  return token;
}

void TwentyMinBonusController::Update() {
  if (!inProcess) return;
  const float dt = engine::Time::unscaledDeltaTime();
  // A frame of a second or more is the app coming back from a pause: not play time.
  if (dt < 1) timer -= dt;
  if (GameTimer::LongUpdateInterval()) SetTimeBonus(timer);
  // Exactly 0 still counts as running. The timer then stays negative until another query, and the
  // menu's display takes that as the end.
  if (timer >= 0) return;
  inProcess = false;
  // Ticks are 100 ns, 1e7 a second. A query at 23:50 with 1200 s left ends at 00:10, so the next
  // day is the one recorded.
  const std::int64_t end = utcTime + static_cast<std::int64_t>(static_cast<double>(dSeconds) * 1e7);
  SetLastBonusDay(static_cast<std::int32_t>(InternetTime::DayNumber(end)));
  // Also overwrites a negative remainder that the periodic store above may have written in this
  // same frame.
  SetTimeBonus(timeWait);
  OnFinishTimer();
  PlayerBlueprints::AddBlueprints(REWARD_BLUEPRINTS, true);
  GameSaveManager::Save(false);
}
