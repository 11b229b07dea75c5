#pragma once
// The panel of a race: the lap timer and best lap, lap and place counters with their totals, the
// progress, the new-record and last-lap popups, the restart button, the race HUD shown once the
// countdown ends, and after a won race the player's entry in the race's online leaderboard.
#include <optional>

#include "engine/object/ref.h"
#include "engine/platform/game_services.h"
#include "missions/i_count_down_callback.h"
#include "missions/online_mission_ui.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine
class MillisText;
class RaceMission;
class TimedPopup;

class RaceUI : public OnlineMissionUI, public ICountDownCallback {
 public:
  engine::Ref<MillisText> timerText;
  engine::Ref<MillisText> bestLapText;
  engine::Ref<engine::Text> lapText;
  engine::Ref<engine::Text> totalLapsText;
  engine::Ref<engine::Text> placeText;
  engine::Ref<engine::Text> totalPlacesText;
  engine::Ref<engine::Text> raceProgressText;
  engine::Ref<engine::Button> restartButton;
  engine::Ref<TimedPopup> newRecordPopup;
  engine::Ref<TimedPopup> lastLapPopup;
  /// Show the player's leaderboard entry after a won race.
  bool loadLeaderboardScore = true;
  engine::Ref<GUIGroup> socialPreloader;
  engine::Ref<GUIGroup> socialUI;
  engine::Ref<GUIGroup> socialErrorUI;
  engine::Ref<engine::Image> socialAvatarText;
  engine::Ref<engine::Text> socialNameText;
  engine::Ref<engine::Text> socialTimeText;
  engine::Ref<engine::Text> socialPlaceText;

  void Describe(engine::Fields& f) override;
  static void Handlers(engine::HandlerTable& h);
  void Awake() override;

  /// The active mission when it is a race, else none.
  RaceMission* ActiveRaceMission() const;

  void UpdateMissionUI() override;
  void OnUpdateTimer(float current, float max) override;
  void OnAttachedMissionChanged(Mission* newAttachedMission) override;
  void OnAttachedMissionStarted(Mission* mission) override;
  /// Counters and progress of the running race.
  void UpdateUI() override;

  void OnCountdownStarted() override {}
  void OnCountdownUpdate(int /*time*/) override {}
  void OnCountdownCancelled() override {}
  /// Shows the race HUD.
  void OnCountdownCompleted() override;

  /// The exit button: the race's clean-up, and the result panels hidden.
  virtual void ExitRace();
  /// Shows a best lap in seconds; 0 or less shows dashes.
  virtual void OnUpdateBestTime(float bestTime);
  void ShowNerRecordPopup();
  void ShowLastLapPopup();
  /// Opens the race's leaderboard at the game services, when the race has one.
  void OpenSocialLeaderboard();

  /// "{0}%" of a progress over a path, held in 0..100 (0 for no path).
  static std::string ProgressText(float passed, float pathDistance);
  /// "mm:ss.mmm" of a time in milliseconds.
  static std::string ScoreTimeText(long long milliseconds);

 protected:
  /// The leaderboard entry after a won race.
  void ShowLeaderboardEntry(RaceMission& mission);
  void OnUserScore(const std::optional<engine::LeaderboardScore>& score);
  void HideSocialPanels();

 private:
  /// Answers of an older request are dropped.
  int scoreRequest_ = 0;
};
