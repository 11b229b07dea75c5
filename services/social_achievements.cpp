/*
 * Passes unlocks, steps and scores on to the live SocialInstance, and drops them when there is
 * none. Which events lead to these calls is decided by an installed table, run at enabling to fill
 * the bindings that OnDisable releases.
 */
#include "services/social_achievements.h"

#include "services/social_constants.h"
#include "services/social_instance.h"

namespace {
// Built on the first call, so it is ready however early the table is installed.
EventTable<SocialAchievements>& Table() {
  static EventTable<SocialAchievements> table;
  return table;
}
}  // namespace

const std::map<std::string, std::string>& SocialAchievements::RaceLeaderboard() {
  static const std::map<std::string, std::string> table = {
      {"time_trial_city_1", SocialConstants::leaderboard_quiet_ride},
      {"sprint_city_1", SocialConstants::leaderboard_downtown_park},
      {"circle_city_1", SocialConstants::leaderboard_victory_lap},
      {"time_trial_offroad_1", SocialConstants::leaderboard_mountain_range},
      {"drag_city_1", SocialConstants::leaderboard_coastal_cruise},
      {"sprint_offroad_1", SocialConstants::leaderboard_city_rally},
      {"circle_city_2", SocialConstants::leaderboard_beach_circuit},
      {"time_trial_long_1", SocialConstants::leaderboard_tourist_route},
      {"sprint_village_1", SocialConstants::leaderboard_step_on_it},
      {"sprint_city_2", SocialConstants::leaderboard_daredevil},
      {"circle_city_3", SocialConstants::leaderboard_night_driving},
      {"drag_city_2", SocialConstants::leaderboard_downtown_drag_race},
      {"time_trial_long_2", SocialConstants::leaderboard_solo},
      {"time_trial_long_3", SocialConstants::leaderboard_hardcore_challenge},
      {"circle_city_4", SocialConstants::leaderboard_on_the_outskirts},
  };
  return table;
}

// Takes effect at the next enabling; a component that is already enabled keeps the bindings it
// has.
void SocialAchievements::InstallEventTable(EventTable<SocialAchievements> table) { Table() = std::move(table); }

void SocialAchievements::Unlock(const char* achievement) {
  if (SocialInstance* social = SocialInstance::Instance()) social->UnlockAchievement(achievement);
}

// The step count is fixed at 1; a caller with more progress must call again.
void SocialAchievements::Increment(const char* achievement, int total) {
  if (SocialInstance* social = SocialInstance::Instance()) social->IncrementAchievement(achievement, 1, total);
}

// The float argument picks the facade's time overload, so 2.5 seconds go out as 2500.
void SocialAchievements::ReportTime(const std::string& board, float seconds) {
  if (SocialInstance* social = SocialInstance::Instance()) social->ReportScore(board, seconds);
}

// The cast picks the integer overload. A plain int converts equally well to the float one, and the
// call would be ambiguous.
void SocialAchievements::ReportScore(const char* board, int score) {
  if (SocialInstance* social = SocialInstance::Instance()) social->ReportScore(board, static_cast<std::int64_t>(score));
}

void SocialAchievements::OnEnable() {
  // Without an installed table nothing is bound, and the component stays silent.
  if (SocialInstance::Authentificated() && Table()) Table()(*this, bindings_);
}

void SocialAchievements::OnDisable() { bindings_.UnbindAll(); }
