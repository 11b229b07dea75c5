/*
 * Holds no state and no link to a particular facade: every operation goes through WithInstance,
 * which looks the live one up again on each call. Sign-in checks, score conversion and logging
 * stay with SocialInstance, so a change there reaches scene buttons too.
 */
#include "services/social_helper.h"

#include "services/social_instance.h"

namespace {
// The lambda runs before WithInstance returns, which is why the operations below may capture their
// arguments by reference.
template <class F>
void WithInstance(F&& call) {
  if (SocialInstance* social = SocialInstance::Instance()) call(*social);
}
}  // namespace

void SocialHelper::Connect() {
  WithInstance([](SocialInstance& s) { s.Connect(); });
}
void SocialHelper::ReportScore(const std::string& board, std::int64_t score) {
  WithInstance([&](SocialInstance& s) { s.ReportScore(board, score); });
}
void SocialHelper::ReportScore(const std::string& board, float value, int decimalPlaces) {
  WithInstance([&](SocialInstance& s) { s.ReportScore(board, value, decimalPlaces); });
}
// The overload follows from the argument's type: a float alone is a time in seconds, while a plain
// int fits neither this nor the 64-bit one better and does not compile.
void SocialHelper::ReportScore(const std::string& board, float timeInSeconds) {
  WithInstance([&](SocialInstance& s) { s.ReportScore(board, timeInSeconds); });
}
void SocialHelper::ReportProgress(const std::string& achievement, double progress) {
  WithInstance([&](SocialInstance& s) { s.ReportProgress(achievement, progress); });
}
void SocialHelper::IncrementAchievement(const std::string& achievement, int steps, int max) {
  WithInstance([&](SocialInstance& s) { s.IncrementAchievement(achievement, steps, max); });
}
void SocialHelper::UnlockAchievement(const std::string& achievement) {
  WithInstance([&](SocialInstance& s) { s.UnlockAchievement(achievement); });
}
void SocialHelper::ShowLeaderboard(const std::string& board) {
  WithInstance([&](SocialInstance& s) { s.ShowLeaderboard(board); });
}
void SocialHelper::ShowLeaderboards() {
  WithInstance([](SocialInstance& s) { s.ShowLeaderboards(); });
}
void SocialHelper::ShowAchievements() {
  WithInstance([](SocialInstance& s) { s.ShowAchievements(); });
}
void SocialHelper::SignOut() {
  WithInstance([](SocialInstance& s) { s.SignOut(); });
}
// With no live facade the callback is dropped uncalled.
void SocialHelper::LoadScores(const std::string& board, ScoresCallback callback) {
  WithInstance([&](SocialInstance& s) { s.LoadScores(board, std::move(callback)); });
}
