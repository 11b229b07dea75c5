#pragma once
// Turns game events into achievement unlocks and steps and leaderboard scores, through the game
// services facade. It hears its events only when the player is signed in as it is enabled (a
// later sign-in counts from the next enabling). It also holds the table of the offline races'
// leaderboards, which the race panel reads.
#include <map>
#include <string>

#include "engine/object/behaviour.h"
#include "services/event_table.h"

class SocialAchievements final : public engine::Behaviour {
 public:
  /// The board of each offline race, by the race's mission id; filled once.
  static const std::map<std::string, std::string>& RaceLeaderboard();

  /// The events this component hears (installed by the play module).
  static void InstallEventTable(EventTable<SocialAchievements> table);

  /// Reports through the live facade; nothing without one.
  void Unlock(const char* achievement);
  /// One step (`total` is the achievement's total, not sent).
  void Increment(const char* achievement, int total);
  /// A time in seconds, sent as milliseconds.
  void ReportTime(const std::string& board, float seconds);
  void ReportScore(const char* board, int score);

  void OnEnable() override;
  void OnDisable() override;

 private:
  EventBindings bindings_;
};
