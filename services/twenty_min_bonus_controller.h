#pragma once
// The twenty-minute bonus: once per UTC day of the internet time, twenty minutes of play earn 5
// blueprints. One controller lives for the whole run (kept across scene loads); the menu asks it
// to query the time, and from a query that finds the day's bonus not yet earned it counts real
// time down in every scene. What is left is kept in the key-value store, so the twenty minutes may
// spread over several runs.
#include <cstdint>
#include <string>

#include "engine/object/behaviour.h"
#include "engine/runtime/event.h"
#include "engine/runtime/world_event.h"
#include "services/internet_time.h"
#include "services/twenty_min_menu.h"

class TwentyMinBonusController final : public engine::Behaviour {
 public:
  static constexpr const char* LastBonusDay_TAG = "twenty_bonus_day";
  static constexpr const char* TimeBonus_TAG = "twenty_bonus_time";
  /// Seconds of a fresh countdown.
  static constexpr float timeWait = 1200;
  /// Blueprints a finished countdown earns.
  static constexpr int REWARD_BLUEPRINTS = 5;

  /// The result of each query, to the menus listening.
  static inline engine::WorldEvent<TwentyMinMenu::TwentyBonusStates> onCatchTime;
  /// Raised when a bonus is earned.
  static inline engine::WorldEvent<> onFinishTimer;
  /// Raises onFinishTimer (nothing without listeners).
  static void OnFinishTimer() { onFinishTimer.Raise(); }

  /// The controller in use in the current world, or null.
  static TwentyMinBonusController* sharedInstance();

  /// The saved-game day on which the bonus was last earned (0: never).
  static std::int32_t LastBonusDay();
  static void SetLastBonusDay(std::int32_t day);
  /// The seconds still to play, from the key-value store (1200 when none is stored; a value that
  /// is not a number of 0..1200 reads as 1200, logged).
  static float TimeBonus();
  static void SetTimeBonus(float seconds);

  /// Adds the listener (when set) to onCatchTime and queries the internet time; returns the
  /// listener's token for onCatchTime.Unsubscribe (-1 without one).
  int MenuInitialize(std::function<void(TwentyMinMenu::TwentyBonusStates)> listener);
  /// Seconds left.
  float Timer() const { return timer; }
  bool InProcess() const { return inProcess; }

  void Awake() override;
  void OnDestroy() override;
  void Update() override;

 private:
  float timer = timeWait;
  bool inProcess = false;
  std::int64_t utcTime = 0;
  float dSeconds = 0;
  InternetTime internetTime;
};
