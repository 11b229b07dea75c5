#include "engine/platform/game_services.h"

#include "engine/runtime/main_thread.h"

namespace engine {

namespace {
GameServices* installed = nullptr;
}  // namespace

GameServices& GameServices::Current() { return installed ? *installed : LocalGameServices::Instance(); }

void GameServices::Install(GameServices* services) { installed = services; }

LocalGameServices& LocalGameServices::Instance() {
  static LocalGameServices services;
  return services;
}

void LocalGameServices::SignIn(std::function<void(bool)> done) {
  bool result = signInSucceeds_;
  MainThread::Post([this, result, done = std::move(done)] {
    signedIn_ = result;
    if (done) done(result);
  });
}

void LocalGameServices::IncrementAchievement(std::string_view id, int steps) {
  if (!signedIn_) return;
  auto it = steps_.find(id);
  if (it == steps_.end()) it = steps_.emplace(std::string(id), 0).first;
  it->second += steps;
}

void LocalGameServices::UnlockAchievement(std::string_view id) {
  if (!signedIn_) return;
  unlocked_.insert_or_assign(std::string(id), true);
}

void LocalGameServices::ReportScore(std::string_view board, std::int64_t score) {
  if (!signedIn_) return;
  auto it = boards_.find(board);
  if (it == boards_.end()) it = boards_.emplace(std::string(board), Board{}).first;
  it->second.last = score;
  ++it->second.count;
}

int LocalGameServices::AchievementSteps(std::string_view id) const {
  auto it = steps_.find(id);
  return it == steps_.end() ? 0 : it->second;
}

bool LocalGameServices::IsUnlocked(std::string_view id) const { return unlocked_.find(id) != unlocked_.end(); }

std::optional<std::int64_t> LocalGameServices::LastScore(std::string_view board) const {
  auto it = boards_.find(board);
  if (it == boards_.end()) return std::nullopt;
  return it->second.last;
}

int LocalGameServices::ScoresReported(std::string_view board) const {
  auto it = boards_.find(board);
  return it == boards_.end() ? 0 : it->second.count;
}

void LocalGameServices::Reset() {
  signedIn_ = false;
  signInSucceeds_ = true;
  steps_.clear();
  unlocked_.clear();
  boards_.clear();
}

}  // namespace engine
