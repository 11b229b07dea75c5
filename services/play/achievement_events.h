#pragma once
// The events SocialAchievements hears and what each reports: wins by mission kind, the race
// boards, knocked-down props, pickups, cars and garages bought, and the rest of the table.
#include "services/event_table.h"

class SocialAchievements;

class AchievementEvents {
 public:
  /// Binds every handler for `listener` (the table SocialAchievements installs).
  static void Bind(SocialAchievements& listener, EventBindings& bindings);
};
