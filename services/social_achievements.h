#pragma once
// Turns game events into achievements and leaderboard scores. For now it holds only the table of
// the offline races' leaderboards, which the race panel reads.
#include <map>
#include <string>

#include "engine/object/behaviour.h"

class SocialAchievements : public engine::Behaviour {
 public:
  /// The board of each offline race, by the race's mission id; filled once.
  static const std::map<std::string, std::string>& RaceLeaderboard();
};
