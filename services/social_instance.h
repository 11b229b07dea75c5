#pragma once
// The game's side of the platform's game services: whether the player is signed in, and the
// achievement and leaderboard reports, which do nothing while signed out.
#include <string_view>

class SocialInstance {
 public:
  /// The player is signed in to the game services.
  static bool Authentificated();
  /// When signed in, adds `steps` to the achievement (`max`, its total, is not sent).
  static void IncrementAchievement(std::string_view achievementId, int steps, int max);
  /// When signed in, sends score × 10^decimalPlaces, truncated to a 64-bit integer, to the board.
  /// A score that is not finite or does not fit is dropped with one log line.
  static void ReportScore(std::string_view boardId, float score, int decimalPlaces);
};
