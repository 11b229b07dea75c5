#pragma once
// The game-services operations as a component offers them: the facade (SocialInstance) and the
// scene buttons' helper (SocialHelper) share this list.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/object/behaviour.h"
#include "engine/platform/game_services.h"

class SocialBehaviour : public engine::Behaviour {
 public:
  /// Receives a board's scores.
  using ScoresCallback = std::function<void(std::vector<engine::LeaderboardScore>)>;

  /// Starts sign-in.
  virtual void Connect() = 0;
  /// Sends an integer score to a board.
  virtual void ReportScore(const std::string& board, std::int64_t score) = 0;
  /// Sends value × 10^decimalPlaces, truncated.
  virtual void ReportScore(const std::string& board, float value, int decimalPlaces) = 0;
  /// Sends a time as whole milliseconds.
  virtual void ReportScore(const std::string& board, float timeInSeconds) = 0;
  virtual void ReportProgress(const std::string& achievement, double progress) = 0;
  /// Adds steps to an achievement (`max` is its total, not sent).
  virtual void IncrementAchievement(const std::string& achievement, int steps, int max) = 0;
  virtual void UnlockAchievement(const std::string& achievement) = 0;
  virtual void ShowLeaderboard(const std::string& board) = 0;
  virtual void ShowLeaderboards() = 0;
  virtual void ShowAchievements() = 0;
  virtual void SignOut() = 0;
  /// Passes a board's scores to the callback (never called while signed out).
  virtual void LoadScores(const std::string& board, ScoresCallback callback) = 0;
};
