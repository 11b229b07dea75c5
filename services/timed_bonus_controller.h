#pragma once
// The daily staged bonus of the main menu: a row of cards, one of which becomes claimable per UTC
// day of the internet time. Claiming on consecutive days walks along the row (and starts over
// after the last card); a day without a claim starts the row again at day 1. Every claim checks a
// fresh internet time, so no card is taken twice on one UTC day.
#include <cstdint>
#include <vector>

#include "engine/object/behaviour.h"
#include "engine/object/ref.h"
#include "engine/reflect/type_registry.h"
#include "engine/runtime/routine.h"
#include "services/internet_time.h"

class GUIGroup;
class TimedBonusStage;
class TwentyMinMenu;

namespace engine {
class AudioClip;
class GameObject;
class Text;
}  // namespace engine

class TimedBonusController final : public engine::Behaviour {
 public:
  /// Seconds in a day.
  static constexpr int BONUS_PERIOD = 86400;
  static constexpr const char* PREFS_TAG = "daily_bonus";

  /// The window with the cards.
  engine::Ref<GUIGroup> mainUI;
  /// The menu's panel of the bonus.
  engine::Ref<GUIGroup> panelUI;
  /// The panel's button, hidden until the time is known.
  engine::Ref<engine::GameObject> buttonUI;
  /// Shown while the first time request runs.
  engine::Ref<engine::GameObject> loadUI;
  /// Shown while the next card is not yet due (with timeText).
  engine::Ref<engine::GameObject> lockedUI;
  /// Shown when the next card is due.
  engine::Ref<engine::GameObject> unlockedUI;
  /// Shown when the time request failed.
  engine::Ref<engine::GameObject> noConnection;
  engine::Ref<engine::Text> timeText;
  engine::AudioClip* bonusClip = nullptr;
  float volume = 1;
  /// Shown while a claim waits for its internet time.
  engine::Ref<engine::GameObject> loadingPanel;

  /// The ticks of the UTC midnight that began the day of the last claim (0: never).
  static std::int64_t LastBonusTime();
  static void SetLastBonusTime(std::int64_t ticks);
  /// The card to unlock next, from 0.
  static std::int32_t BonusStage();
  static void SetBonusStage(std::int32_t stage);

  /// A card is unlocked and not yet claimed.
  bool IsDailyBonusAvailable() const { return available_; }
  /// Seconds until the next card is due; 0 or less: due.
  float bonusUnlockTime = 0;
  /// The internet time fetched when the panel was enabled.
  std::int64_t lastUtcTime = 0;
  engine::Ref<TwentyMinMenu> twentyMin;
  /// The twenty-minute menu has been told about the new day.
  bool nextDayTwentyMin = false;
  /// The cards in hierarchy order (index 0 is day 1).
  std::vector<TimedBonusStage*> stages;

  /// Shows the menu's panel.
  void Show();
  /// Hides the panel and the window.
  void Hide();
  /// Makes card `stage` (clamped to the row) the day's card and opens the window.
  void UnlockStage(int stage);
  /// A card's claim: checks the date, then grants `reward` when the day is new.
  void CheckDate(std::function<void()> reward);
  /// Hides the window a second later.
  void OnBonusEarned(TimedBonusStage* card);

  void Describe(engine::Fields& f) override;
  static void Handlers(engine::HandlerTable& h);
  void OnEnable() override;
  void OnDisable() override;

 private:
  void RefreshStages();
  void ShowTimer();
  float SecondsToNextDay(std::int64_t now) const;
  engine::Routine InitialCheck();
  engine::Routine Countdown();
  engine::Routine PerSecond();
  void StopCounting();
  InternetTime internetTime;
  bool available_ = false;
  // The card each claim listener sits on: one per card, however often it unlocks.
  std::vector<std::pair<engine::Ref<TimedBonusStage>, int>> listeners_;
  engine::RoutineHandle countdown_{}, perSecond_{};
};
