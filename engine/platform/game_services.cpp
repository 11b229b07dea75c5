/*
 * Selects the process's game services and implements the in-process ones. Calls that earn
 * something are dropped while signed out; accepted ones update maps in memory and then rewrite the
 * record file, if one is set. Sign-in and score loading answer later through posted callbacks,
 * which an epoch number cancels after a reset. A record file is merged into memory when it is set,
 * so it should be set before play begins to add to it.
 */
#include "engine/platform/game_services.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/log/debug.h"
#include "engine/platform/platform_answer.h"
#include "engine/reflect/json.h"

namespace engine {

namespace {
// Not owned; null means that the local services are current.
GameServices* installed = nullptr;
}  // namespace

GameServices& GameServices::Current() { return installed ? *installed : LocalGameServices::Instance(); }

void GameServices::Install(GameServices* services) { installed = services; }

LocalGameServices& LocalGameServices::Instance() {
  static LocalGameServices services;
  return services;
}

void LocalGameServices::Activate(const GameServicesConfig& config) { config_ = config; }

// The outcome is fixed when the call is made, so changing the settings during the delay does not
// alter a sign-in under way. A refused one also signs out a player who was signed in.
void LocalGameServices::SignIn(std::function<void(bool)> done) {
  ++signIns_;
  bool result = available_ && signInSucceeds_;
  PostPlatformAnswer(signInDelay_, [this, result, epoch = epoch_, done = std::move(done)] {
    // After a reset neither the state changes nor `done` runs.
    if (epoch != epoch_) return;
    // Set before the callback, so `done` already sees the new sign-in state.
    signedIn_ = result;
    if (done) done(result);
  });
}

std::string LocalGameServices::UserId() const { return signedIn_ ? kUserId : std::string(); }

// Three things must hold: signed in, activated, and activated with the e-mail request. Otherwise
// the result is empty even if an address is set.
std::string LocalGameServices::UserEmail() const {
  return signedIn_ && config_ && config_->requestEmail ? email_ : std::string();
}

std::optional<ProfileImage> LocalGameServices::UserImage(std::string_view userId) const {
  auto it = images_.find(userId);
  if (it == images_.end()) return std::nullopt;
  return it->second;
}

// No image removes the stored one, so the user reads as not downloaded again; removing an unknown
// user does nothing.
void LocalGameServices::SetUserImage(std::string_view userId, std::optional<ProfileImage> image) {
  if (image)
    images_.insert_or_assign(std::string(userId), *image);
  else if (auto it = images_.find(userId); it != images_.end())
    images_.erase(it);
}

void LocalGameServices::IncrementAchievement(std::string_view id, int steps) {
  if (!signedIn_) return;
  auto it = steps_.find(id);
  // The maps compare with std::less<>, so the lookup takes the view directly and a string is built
  // only for a new id.
  if (it == steps_.end()) it = steps_.emplace(std::string(id), 0).first;
  it->second += steps;
  WriteRecord();
}

void LocalGameServices::UnlockAchievement(std::string_view id) {
  if (!signedIn_) return;
  unlocked_.insert_or_assign(std::string(id), true);
  WriteRecord();
}

void LocalGameServices::ReportProgress(std::string_view id, double progress) {
  if (!signedIn_) return;
  progress_.insert_or_assign(std::string(id), progress);
  // At 100 or more the achievement is also unlocked, and only that unlock reaches the record file;
  // a progress of 60 stays in memory.
  if (progress >= 100) unlocked_.insert_or_assign(std::string(id), true);
  WriteRecord();
}

// Creates the board on first use. The reference stays valid while other boards are added, because
// map nodes do not move, but not past a reset.
LocalGameServices::Board& LocalGameServices::BoardOf(std::string_view board) {
  auto it = boards_.find(board);
  if (it == boards_.end()) it = boards_.emplace(std::string(board), Board{}).first;
  return it->second;
}

void LocalGameServices::ReportScore(std::string_view board, std::int64_t score) {
  if (!signedIn_) return;
  Board& b = BoardOf(board);
  // The last score and the count follow each report, while the entry keeps the best: 500, 1200,
  // 700 leave last 700, count 3 and best 1200.
  b.last = score;
  ++b.count;
  auto own = std::find_if(b.entries.begin(), b.entries.end(), [](const LeaderboardScore& s) { return s.userId == kUserId; });
  // A new entry starts at the reported score rather than 0, so a negative first score is kept as
  // the best.
  if (own == b.entries.end()) own = b.entries.insert(b.entries.end(), LeaderboardScore{kUserId, 0, {}, {}, score});
  // A board keeps each player's best.
  own->value = std::max(own->value, score);
  own->formattedValue = std::to_string(own->value);
  WriteRecord();
}

// Needs no sign-in, merges nothing with earlier entries and leaves the count alone, so these
// scores do not show up as reported ones.
void LocalGameServices::AddScore(std::string_view board, LeaderboardScore score) {
  BoardOf(board).entries.push_back(std::move(score));
}

void LocalGameServices::LoadScores(std::string_view board, std::function<void(std::vector<LeaderboardScore>)> done) {
  if (!signedIn_ || !done) return;
  std::vector<LeaderboardScore> scores;
  // Works on a copy, so the stored entries keep their order and ranks; an unknown board answers
  // with an empty list.
  if (auto it = boards_.find(board); it != boards_.end()) scores = it->second.entries;
  std::stable_sort(scores.begin(), scores.end(),
                   [](const LeaderboardScore& a, const LeaderboardScore& b) { return a.value > b.value; });
  // Ranks are positions from 1, so ties get different ranks: 1200, 900, 900 become 1, 2, 3, with
  // the earlier of the equal entries first.
  for (std::size_t i = 0; i < scores.size(); ++i) scores[i].rank = static_cast<int>(i) + 1;
  // The list is taken now, so scores reported before the answer are not in it. The lambda is
  // mutable so that it can move the list out to the callback.
  PostPlatformAnswer(0, [this, epoch = epoch_, scores = std::move(scores), done = std::move(done)]() mutable {
    if (epoch == epoch_) done(std::move(scores));
  });
}

void LocalGameServices::ShowAchievementsUI() {
  if (signedIn_) screens_.emplace_back("achievements");
}

void LocalGameServices::ShowLeaderboardUI(std::string_view board) {
  if (!signedIn_) return;
  screens_.push_back(board.empty() ? std::string("leaderboards") : "leaderboard:" + std::string(board));
}

int LocalGameServices::AchievementSteps(std::string_view id) const {
  auto it = steps_.find(id);
  return it == steps_.end() ? 0 : it->second;
}

bool LocalGameServices::IsUnlocked(std::string_view id) const { return unlocked_.find(id) != unlocked_.end(); }

std::optional<double> LocalGameServices::Progress(std::string_view id) const {
  auto it = progress_.find(id);
  if (it == progress_.end()) return std::nullopt;
  return it->second;
}

std::optional<std::int64_t> LocalGameServices::LastScore(std::string_view board) const {
  auto it = boards_.find(board);
  // A board can exist without a report, through added scores or a record file; the count tells
  // that apart from a last score of 0.
  if (it == boards_.end() || it->second.count == 0) return std::nullopt;
  return it->second.last;
}

int LocalGameServices::ScoresReported(std::string_view board) const {
  auto it = boards_.find(board);
  return it == boards_.end() ? 0 : it->second.count;
}

void LocalGameServices::Reset() {
  available_ = true;
  signedIn_ = false;
  signInSucceeds_ = true;
  signInDelay_ = 0;
  signIns_ = 0;
  // Raised rather than set back to 0, so answers posted before the reset can never match it.
  ++epoch_;
  email_.clear();
  config_.reset();
  images_.clear();
  steps_.clear();
  unlocked_.clear();
  progress_.clear();
  boards_.clear();
  screens_.clear();
  // Only the path is forgotten; the file stays on disk for a later run to read.
  recordFile_.clear();
}

std::vector<std::string> LocalGameServices::AllUnlocked() const {
  std::vector<std::string> ids;
  for (const auto& [id, unlocked] : unlocked_)
    if (unlocked) ids.push_back(id);
  return ids;
}

std::map<std::string, std::int64_t, std::less<>> LocalGameServices::OwnBestScores() const {
  std::map<std::string, std::int64_t, std::less<>> best;
  for (const auto& [board, b] : boards_)
    for (const LeaderboardScore& s : b.entries)
      if (s.userId == kUserId) best[board] = s.value;
  return best;
}

void LocalGameServices::SetRecordFile(std::filesystem::path file) {
  // Cleared first, so the early returns below leave the services in memory-only mode.
  recordFile_.clear();
  if (file.empty()) return;
  std::ifstream in(file, std::ios::binary);
  // A file that cannot be opened, such as one not yet created, is no error: the path is still kept
  // and the next accepted change writes it.
  if (in) {
    std::ostringstream text;
    text << in.rdbuf();
    Json record = ParseJson(text.str());
    // Valid JSON of another shape, such as a list, is refused too. Inside an object, entries of
    // the wrong type are skipped one by one.
    if (record.is_discarded() || !record.is_object()) {
      // Someone else's file or a broken one: leave it untouched and keep this run in memory.
      Debug::LogWarning("Cannot read the game services record \"{0}\"", file.string());
      return;
    }
    // Steps are added to those in memory: 2 in the file and 1 already earned give 3. Best scores
    // below take the larger value instead.
    if (const auto it = record.find("steps"); it != record.end() && it->is_object())
      for (const auto& [id, n] : it->items())
        if (n.is_number_integer()) steps_[id] += n.get<int>();
    if (const auto it = record.find("unlocked"); it != record.end() && it->is_array())
      for (const auto& id : *it)
        if (id.is_string()) unlocked_.insert_or_assign(id.get<std::string>(), true);
    if (const auto it = record.find("best"); it != record.end() && it->is_object())
      for (const auto& [board, value] : it->items()) {
        if (!value.is_number_integer()) continue;
        // The count and last score stay untouched, so a board read from the file has a best but no
        // reported score.
        Board& b = BoardOf(board);
        auto own = std::find_if(b.entries.begin(), b.entries.end(), [](const LeaderboardScore& s) { return s.userId == kUserId; });
        const std::int64_t v = value.get<std::int64_t>();
        if (own == b.entries.end()) b.entries.push_back(LeaderboardScore{kUserId, 0, std::to_string(v), {}, v});
        else own->value = std::max(own->value, v);
      }
  }
  // Set only after the merge, so no write can replace the file before its contents are in memory.
  recordFile_ = std::move(file);
}

// Writes the whole record anew on each call, from the maps rather than from the old file.
void LocalGameServices::WriteRecord() const {
  if (recordFile_.empty()) return;
  Json record = Json::object();
  Json steps = Json::object();
  for (const auto& [id, n] : steps_) steps[id] = n;
  record["steps"] = std::move(steps);
  Json unlocked = Json::array();
  for (const std::string& id : AllUnlocked()) unlocked.push_back(id);
  record["unlocked"] = std::move(unlocked);
  Json best = Json::object();
  for (const auto& [board, value] : OwnBestScores()) best[board] = value;
  record["best"] = std::move(best);
  std::error_code ec;
  // The error_code form keeps a folder that cannot be created from throwing into the game call
  // that earned the score.
  if (recordFile_.has_parent_path()) std::filesystem::create_directories(recordFile_.parent_path(), ec);
  std::ofstream out(recordFile_, std::ios::binary | std::ios::trunc);
  out << DumpJson(record, 1) << "\n";
}

}  // namespace engine
