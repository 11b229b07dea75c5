#pragma once
// The game's one entry to the platform's game services: sign-in, achievements, leaderboards and
// their screens. Every operation but sign-in does nothing while the player is signed out, so
// callers never test the sign-in state themselves. One per run, on an object kept across scene
// loads; a later copy removes itself.
#include <optional>
#include <string>

#include "engine/runtime/world_event.h"
#include "services/social_behaviour.h"

class SocialInstance final : public SocialBehaviour {
 public:
  /// Seconds between the distance reporters' leaderboard scores.
  static constexpr float SEND_LEADERBOARD_SCORE_DELAY = 10;

  /// Sign in at creation, and before showing the overview screens to a signed-out player.
  bool autoConnect = true;

  /// The live facade of the current world; null when there is none, or on a device without game
  /// services (the facade then removes itself at creation).
  static SocialInstance* Instance();
  /// The player is signed in to the game services.
  static bool Authentificated();
  /// The signed-in account's e-mail address, else empty. Personal data, for the social lock
  /// only: compare it, never log, store or send it.
  static std::string UserEmail();
  /// Raised when sign-in begins.
  static inline engine::WorldEvent<> onAuthentificationStart;
  /// Raised with each sign-in's result.
  static inline engine::WorldEvent<bool> onAuthResult;

  /// With `autoConnect` signs in and returns true; otherwise false.
  bool Initialize();
  /// Sets the client up, raises onAuthentificationStart and signs in; the result is logged and
  /// raised as onAuthResult. While a sign-in runs, another Connect joins it: one result is raised.
  void Connect() override;
  /// Ignored: there is no result to wait for.
  void ReportScore(const std::string& board, std::int64_t score) override;
  /// value × 10^decimalPlaces, truncated to a 64-bit integer (12.345 with 2 places: 1234). A
  /// score that is not finite or does not fit is dropped with one log line.
  void ReportScore(const std::string& board, float value, int decimalPlaces) override;
  /// Whole milliseconds, computed in single precision (1.5 s: 1500).
  void ReportScore(const std::string& board, float timeInSeconds) override;
  void ReportProgress(const std::string& achievement, double progress) override;
  void IncrementAchievement(const std::string& achievement, int steps, int max) override;
  /// Reports progress 100.
  void UnlockAchievement(const std::string& achievement) override;
  void ShowLeaderboard(const std::string& board) override;
  void ShowLeaderboards() override;
  void ShowAchievements() override;
  void SignOut() override;
  void LoadScores(const std::string& board, ScoresCallback callback) override;
  /// Loads the board and passes the local player's entry, or none, to the callback (never called
  /// while signed out).
  void LoadUserScore(const std::string& board, std::function<void(std::optional<engine::LeaderboardScore>)> callback);

  void Describe(engine::Fields& f) override;
  void Awake() override;
  void OnDestroy() override;

 private:
  bool signingIn_ = false;
};
