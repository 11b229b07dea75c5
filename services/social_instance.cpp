/*
 * Guards the platform's game services behind one facade per world. Awake registers the instance in
 * world-local storage, or destroys its object if another is registered or the services are
 * unavailable, and then signs in if configured to. Reports and score requests first check
 * Authentificated and are dropped, not queued, when signed out. Sign-in results come back through
 * a callback that clears signingIn_ and raises a static event, so listeners need no pointer to the
 * facade.
 */
#include "services/social_instance.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/log/debug.h"
#include "engine/object/ref.h"
#include "engine/platform/game_services.h"
#include "engine/reflect/fields.h"
#include "engine/runtime/world.h"
#include "engine/runtime/world_local.h"

namespace {

// A world's facade.
struct LiveInstance {
  engine::Ref<SocialInstance> instance;
};

engine::GameServices& Services() { return engine::GameServices::Current(); }

// Configuration, as the start-up expects it: cloud slots, the e-mail for the social lock, and the
// client's own log in debug builds.
engine::GameServicesConfig Config() {
  engine::GameServicesConfig config;
  config.enableSavedGames = true;
  config.requestEmail = true;
#ifndef NDEBUG
  config.debugLog = true;
#endif
  return config;
}

}  // namespace

SocialInstance* SocialInstance::Instance() {
  engine::World* world = engine::World::TryCurrent();
  return world ? engine::WorldLocal<LiveInstance>(*world).instance.Get() : nullptr;
}

bool SocialInstance::Authentificated() {
  engine::GameServices& services = Services();
  return services.IsAvailable() && services.IsSignedIn();
}

std::string SocialInstance::UserEmail() { return Authentificated() ? Services().UserEmail() : std::string(); }

void SocialInstance::Describe(engine::Fields& f) { f("autoConnect", autoConnect); }

// Registration comes before Initialize because Connect raises onAuthentificationStart at once, and
// a listener may already ask for Instance().
void SocialInstance::Awake() {
  engine::Ref<SocialInstance>& live = engine::WorldLocal<LiveInstance>(gameObject().world()).instance;
  if (live && live.Get() != this) {
    engine::Destroy(&gameObject());
    return;
  }
  if (!Services().IsAvailable()) {
    engine::Debug::Log("Game services are not available");
    engine::Destroy(&gameObject());
    return;
  }
  live.Reset(this);
  engine::DontDestroyOnLoad(gameObject());
  Initialize();
}

void SocialInstance::OnDestroy() {
  engine::Ref<SocialInstance>& live = engine::WorldLocal<LiveInstance>(gameObject().world()).instance;
  // A duplicate destroyed by Awake passes through here too; without the comparison it would
  // unregister the facade that stays.
  if (live.Get() == this) live.Reset();
}

bool SocialInstance::Initialize() {
  if (!autoConnect) return false;
  Connect();
  return true;
}

void SocialInstance::Connect() {
  // The sign-in already running answers this call too: one result, raised once.
  if (signingIn_) return;
  engine::GameServices& services = Services();
  services.Activate(Config());
  // Set before the event and the request: a listener that calls Connect again then returns at the
  // guard, and an answer given inside SignIn is not overwritten by a late true.
  signingIn_ = true;
  onAuthentificationStart.Raise();
  // The answer may arrive after the facade is destroyed. The Ref lets the callback notice that and
  // leave without touching the object or raising a result.
  engine::Ref<SocialInstance> self(this);
  services.SignIn([self](bool success) {
    if (!self) return;
    // Cleared before the event so that a listener can retry with Connect from inside its handler.
    self->signingIn_ = false;
    engine::Debug::Log("Auth result {0}", success ? "True" : "False");
    onAuthResult.Raise(success);
  });
}

void SocialInstance::ReportScore(const std::string& board, std::int64_t score) {
  if (!Authentificated()) return;
  Services().ReportScore(board, score);
}

void SocialInstance::ReportScore(const std::string& board, float value, int decimalPlaces) {
  if (!Authentificated()) return;
  // The cast below cuts towards zero: -3.75 with one place gives -37.5 and is sent as -37.
  double scaled = static_cast<double>(value) * std::pow(10.0, decimalPlaces);
  // Beyond ±2^63 the conversion is undefined.
  if (!std::isfinite(scaled) || std::fabs(scaled) >= 9.2e18) {
    engine::Debug::LogWarning("Score {0} for board {1} cannot be sent", value, board);
    return;
  }
  Services().ReportScore(board, static_cast<std::int64_t>(scaled));
}

void SocialInstance::ReportScore(const std::string& board, float timeInSeconds) {
  if (!Authentificated()) return;
  // Seconds to ticks of 100 ns and on to milliseconds, in single precision.
  const float milliseconds = timeInSeconds * 10000000.0f / 10000.0f;
  // The limit lies just under 2^63, about 9.223e18, so whatever passes fits the cast. 0.0015 s
  // becomes 15000 ticks, then 1.5 ms, and is sent as 1.
  if (!std::isfinite(milliseconds) || std::fabs(milliseconds) >= 9.2e18f) {
    engine::Debug::LogWarning("Score {0} for board {1} cannot be sent", timeInSeconds, board);
    return;
  }
  Services().ReportScore(board, static_cast<std::int64_t>(milliseconds));
}

void SocialInstance::ReportProgress(const std::string& achievement, double progress) {
  if (!Authentificated()) return;
  Services().ReportProgress(achievement, progress);
}

void SocialInstance::IncrementAchievement(const std::string& achievement, int steps, int /*max*/) {
  if (!Authentificated()) return;
  Services().IncrementAchievement(achievement, steps);
}

void SocialInstance::UnlockAchievement(const std::string& achievement) { ReportProgress(achievement, 100); }

void SocialInstance::ShowLeaderboard(const std::string& board) {
  if (Authentificated()) Services().ShowLeaderboardUI(board);
}

// This and ShowAchievements are the two screens that start a sign-in for a signed-out player; with
// autoConnect off they do nothing.
void SocialInstance::ShowLeaderboards() {
  if (Authentificated()) {
    Services().ShowLeaderboardUI({});
  } else if (autoConnect) {
    Connect();
    Services().ShowLeaderboardUI({});
  }
}

void SocialInstance::ShowAchievements() {
  if (Authentificated()) {
    Services().ShowAchievementsUI();
  } else if (autoConnect) {
    Connect();
    Services().ShowAchievementsUI();
  }
}

void SocialInstance::SignOut() {
  if (Authentificated()) Services().SignOut();
}

void SocialInstance::LoadScores(const std::string& board, ScoresCallback callback) {
  // A request without a callback is not sent, and a signed-out caller's callback is dropped
  // uncalled, so a caller must not wait for it.
  if (!Authentificated() || !callback) return;
  Services().LoadScores(board, std::move(callback));
}

void SocialInstance::LoadUserScore(const std::string& board,
                                   std::function<void(std::optional<engine::LeaderboardScore>)> callback) {
  if (!Authentificated() || !callback) return;
  // The id is taken now and copied into the callback, so the search is for the player who asked,
  // even if the account changes before the scores arrive.
  const std::string userId = Services().UserId();
  Services().LoadScores(board, [userId, callback = std::move(callback)](std::vector<engine::LeaderboardScore> scores) {
    engine::Debug::Log("Scores loaded. Count {0}", scores.size());
    auto own = std::find_if(scores.begin(), scores.end(),
                            [&](const engine::LeaderboardScore& s) { return s.userId == userId; });
    // The player may have no entry among the loaded scores; the callback still runs, with nullopt.
    if (own == scores.end()) {
      callback(std::nullopt);
      return;
    }
    engine::Debug::Log("User score found : {0}, rank {1}, value {2}, date {3}", own->userId, own->rank,
                       own->formattedValue, own->date);
    callback(*own);
  });
}
