#pragma once
// The platform's game services as the game uses them: sign-in, achievements, leaderboards and
// their screens, the signed-in player's id, e-mail address and profile image. One service per
// process, like the platform itself. Unless another is installed it is the in-process stand-in,
// LocalGameServices, which keeps what it is told in memory and lets the program or a test decide
// whether sign-in succeeds, is refused, answers late, or whether there are game services at all.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// How the client is set up before it is activated.
struct GameServicesConfig {
  bool enableSavedGames = false;
  /// Asks the player's e-mail address at sign-in (personal data: compared only, never kept).
  bool requestEmail = false;
  bool debugLog = false;
};

/// One entry of a leaderboard.
struct LeaderboardScore {
  std::string userId;
  int rank = 0;
  std::string formattedValue;
  /// When the score was set, as "MM/dd/yyyy HH:mm:ss" in UTC.
  std::string date;
  std::int64_t value = 0;
};

/// A player's profile picture as the platform hands it over (headless: its size only).
struct ProfileImage {
  int width = 0;
  int height = 0;
};

class GameServices {
 public:
  virtual ~GameServices() = default;

  /// The service the game talks to: the installed one, else the process's LocalGameServices.
  static GameServices& Current();
  /// Makes `services` current (not owned; it must outlive its use); null restores the stand-in.
  static void Install(GameServices* services);

  /// False on a device without the platform's game services: nothing else may be called then.
  virtual bool IsAvailable() const = 0;
  /// Configures, initialises and makes the client the active one; harmless when repeated.
  virtual void Activate(const GameServicesConfig& config) = 0;

  /// Whether the player is signed in now.
  virtual bool IsSignedIn() const = 0;
  /// Starts sign-in; `done` runs on the main thread (next frame, or later) with the result.
  virtual void SignIn(std::function<void(bool)> done) = 0;
  virtual void SignOut() = 0;
  /// The signed-in player's id; empty while signed out.
  virtual std::string UserId() const = 0;
  /// The signed-in player's e-mail address when it was asked for; else empty.
  virtual std::string UserEmail() const = 0;
  /// A user's profile image; empty until the platform has downloaded it.
  virtual std::optional<ProfileImage> UserImage(std::string_view userId) const = 0;

  /// Adds steps to an incremental achievement; ignored unless signed in.
  virtual void IncrementAchievement(std::string_view id, int steps) = 0;
  /// Unlocks an achievement; ignored unless signed in.
  virtual void UnlockAchievement(std::string_view id) = 0;
  /// Sets an achievement's progress in percent (100 unlocks it); ignored unless signed in.
  virtual void ReportProgress(std::string_view id, double progress) = 0;
  /// Sends a score (already scaled to an integer) to a leaderboard; ignored unless signed in.
  virtual void ReportScore(std::string_view board, std::int64_t score) = 0;
  /// Loads a board's scores; `done` runs on the main thread. Never called back unless signed in.
  virtual void LoadScores(std::string_view board, std::function<void(std::vector<LeaderboardScore>)> done) = 0;

  /// The platform's screens.
  virtual void ShowAchievementsUI() = 0;
  /// One board's screen, or every board's with an empty id.
  virtual void ShowLeaderboardUI(std::string_view board) = 0;
};

/// The in-process game services: the test's or program's choice of sign-in, and a record of
/// every achievement step, score and screen accepted while signed in.
class LocalGameServices final : public GameServices {
 public:
  /// The player id and address of a local sign-in.
  static constexpr const char* kUserId = "local_player";

  /// The process's stand-in (what Current() gives when nothing else is installed).
  static LocalGameServices& Instance();

  bool IsAvailable() const override { return available_; }
  void Activate(const GameServicesConfig& config) override;
  bool IsSignedIn() const override { return signedIn_; }
  void SignIn(std::function<void(bool)> done) override;
  void SignOut() override { signedIn_ = false; }
  std::string UserId() const override;
  std::string UserEmail() const override;
  std::optional<ProfileImage> UserImage(std::string_view userId) const override;
  void IncrementAchievement(std::string_view id, int steps) override;
  void UnlockAchievement(std::string_view id) override;
  void ReportProgress(std::string_view id, double progress) override;
  void ReportScore(std::string_view board, std::int64_t score) override;
  void LoadScores(std::string_view board, std::function<void(std::vector<LeaderboardScore>)> done) override;
  void ShowAchievementsUI() override;
  void ShowLeaderboardUI(std::string_view board) override;

  /// Signs the player in or out at once.
  void SetSignedIn(bool signedIn) { signedIn_ = signedIn; }
  /// What the following sign-ins end with (default: success).
  void SetSignInResult(bool succeeds) { signInSucceeds_ = succeeds; }
  /// Real seconds a sign-in takes to answer (default 0: the next frame).
  void SetSignInDelay(float seconds) { signInDelay_ = seconds; }
  /// Whether the device has game services at all (default: yes).
  void SetAvailable(bool available) { available_ = available; }
  /// The account's address handed over at sign-in when it was asked for.
  void SetUserEmail(std::string email) { email_ = std::move(email); }
  /// The profile image the platform has downloaded for a user (none: still empty).
  void SetUserImage(std::string_view userId, std::optional<ProfileImage> image);
  /// Adds an entry to a board as another player's score.
  void AddScore(std::string_view board, LeaderboardScore score);

  /// Sign-ins started so far.
  int SignInCount() const { return signIns_; }
  /// The last configuration given to Activate (none before).
  const std::optional<GameServicesConfig>& Config() const { return config_; }
  /// Steps accepted so far for an achievement (0 when none).
  int AchievementSteps(std::string_view id) const;
  bool IsUnlocked(std::string_view id) const;
  /// The last progress accepted for an achievement, if any.
  std::optional<double> Progress(std::string_view id) const;
  /// The last score accepted for a board, if any.
  std::optional<std::int64_t> LastScore(std::string_view board) const;
  /// How many scores a board has accepted.
  int ScoresReported(std::string_view board) const;
  /// The screens shown, in order: "achievements", "leaderboards" or "leaderboard:<id>".
  const std::vector<std::string>& ScreensShown() const { return screens_; }

  /// Keeps what the player earned (achievement steps and unlocks, each board's own best) in a
  /// file that a later run reads back here, as the platform keeps it for the account. Empty:
  /// memory only (the default). An unreadable file gets one log line and is left as it is.
  void SetRecordFile(std::filesystem::path file);
  /// Steps of every achievement stepped so far.
  const std::map<std::string, int, std::less<>>& AllSteps() const { return steps_; }
  /// Every achievement unlocked so far.
  std::vector<std::string> AllUnlocked() const;
  /// The local player's best score on every board that has one.
  std::map<std::string, std::int64_t, std::less<>> OwnBestScores() const;

  /// Available, signed out, sign-in succeeding at once, nothing recorded, no record file (a
  /// test's clean start); answers still on their way are dropped.
  void Reset();

 private:
  struct Board {
    std::int64_t last = 0;
    int count = 0;
    std::vector<LeaderboardScore> entries;
  };
  Board& BoardOf(std::string_view board);
  void WriteRecord() const;
  std::filesystem::path recordFile_;
  bool available_ = true;
  bool signedIn_ = false;
  bool signInSucceeds_ = true;
  float signInDelay_ = 0;
  int signIns_ = 0;
  unsigned epoch_ = 0;
  std::string email_;
  std::optional<GameServicesConfig> config_;
  std::map<std::string, ProfileImage, std::less<>> images_;
  std::map<std::string, int, std::less<>> steps_;
  std::map<std::string, bool, std::less<>> unlocked_;
  std::map<std::string, double, std::less<>> progress_;
  std::map<std::string, Board, std::less<>> boards_;
  std::vector<std::string> screens_;
};

}  // namespace engine
