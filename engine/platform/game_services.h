#pragma once
// The platform's game services as the game uses them: sign-in, achievements and leaderboards.
// One service per process, like the platform itself. Unless another is installed it is the
// in-process stand-in, LocalGameServices, which keeps what it is told in memory and lets the
// program or a test decide whether the player is signed in.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class GameServices {
 public:
  virtual ~GameServices() = default;

  /// The service the game talks to: the installed one, else the process's LocalGameServices.
  static GameServices& Current();
  /// Makes `services` current (not owned; it must outlive its use); null restores the stand-in.
  static void Install(GameServices* services);

  /// Whether the player is signed in now.
  virtual bool IsSignedIn() const = 0;
  /// Starts sign-in; `done` runs on the main thread (next frame) with the result.
  virtual void SignIn(std::function<void(bool)> done) = 0;
  /// Adds steps to an incremental achievement; ignored unless signed in.
  virtual void IncrementAchievement(std::string_view id, int steps) = 0;
  /// Unlocks an achievement; ignored unless signed in.
  virtual void UnlockAchievement(std::string_view id) = 0;
  /// Sends a score (already scaled to an integer) to a leaderboard; ignored unless signed in.
  virtual void ReportScore(std::string_view board, std::int64_t score) = 0;
};

/// The in-process game services: the test's or program's choice of sign-in, and a record of
/// every achievement step and score accepted while signed in.
class LocalGameServices final : public GameServices {
 public:
  /// The process's stand-in (what Current() gives when nothing else is installed).
  static LocalGameServices& Instance();

  bool IsSignedIn() const override { return signedIn_; }
  void SignIn(std::function<void(bool)> done) override;
  void IncrementAchievement(std::string_view id, int steps) override;
  void UnlockAchievement(std::string_view id) override;
  void ReportScore(std::string_view board, std::int64_t score) override;

  /// Signs the player in or out at once.
  void SetSignedIn(bool signedIn) { signedIn_ = signedIn; }
  /// What the following sign-ins end with (default: success).
  void SetSignInResult(bool succeeds) { signInSucceeds_ = succeeds; }

  /// Steps accepted so far for an achievement (0 when none).
  int AchievementSteps(std::string_view id) const;
  bool IsUnlocked(std::string_view id) const;
  /// The last score accepted for a board, if any.
  std::optional<std::int64_t> LastScore(std::string_view board) const;
  /// How many scores a board has accepted.
  int ScoresReported(std::string_view board) const;

  /// Signed out, sign-in succeeding, nothing recorded (a test's clean start).
  void Reset();

 private:
  struct Board {
    std::int64_t last = 0;
    int count = 0;
  };
  bool signedIn_ = false;
  bool signInSucceeds_ = true;
  std::map<std::string, int, std::less<>> steps_;
  std::map<std::string, bool, std::less<>> unlocked_;
  std::map<std::string, Board, std::less<>> boards_;
};

}  // namespace engine
