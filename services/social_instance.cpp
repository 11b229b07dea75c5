#include "services/social_instance.h"

#include <cmath>
#include <cstdint>

#include "engine/log/debug.h"
#include "engine/platform/game_services.h"

bool SocialInstance::Authentificated() { return engine::GameServices::Current().IsSignedIn(); }

void SocialInstance::IncrementAchievement(std::string_view achievementId, int steps, int /*max*/) {
  if (!Authentificated()) return;
  engine::GameServices::Current().IncrementAchievement(achievementId, steps);
}

void SocialInstance::ReportScore(std::string_view boardId, float score, int decimalPlaces) {
  if (!Authentificated()) return;
  double scaled = static_cast<double>(score) * std::pow(10.0, decimalPlaces);
  // Beyond ±2^63 the conversion is undefined.
  if (!std::isfinite(scaled) || std::fabs(scaled) >= 9.2e18) {
    engine::Debug::LogWarning("Score {0} for board {1} cannot be sent", score, boardId);
    return;
  }
  engine::GameServices::Current().ReportScore(boardId, static_cast<std::int64_t>(scaled));
}
