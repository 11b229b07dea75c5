#pragma once
// The game-services operations for scene buttons: each one calls the same operation of the live
// SocialInstance, and does nothing when there is none.
#include "services/social_behaviour.h"

class SocialHelper final : public SocialBehaviour {
 public:
  void Connect() override;
  void ReportScore(const std::string& board, std::int64_t score) override;
  void ReportScore(const std::string& board, float value, int decimalPlaces) override;
  void ReportScore(const std::string& board, float timeInSeconds) override;
  void ReportProgress(const std::string& achievement, double progress) override;
  void IncrementAchievement(const std::string& achievement, int steps, int max) override;
  void UnlockAchievement(const std::string& achievement) override;
  void ShowLeaderboard(const std::string& board) override;
  void ShowLeaderboards() override;
  void ShowAchievements() override;
  void SignOut() override;
  void LoadScores(const std::string& board, ScoresCallback callback) override;
};
