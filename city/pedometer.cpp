#include "city/pedometer.h"

#include <algorithm>
#include <cmath>

#include "core/game_data.h"
#include "engine/log/debug.h"
#include "engine/object/game_object.h"
#include "engine/reflect/fields.h"
#include "engine/runtime/time.h"
#include "services/social_constants.h"
#include "services/social_instance.h"

void Pedometer::Describe(engine::Fields& f) {
  f("id", id);
  f("logs", logs);
}

float Pedometer::PassedDistance() const { return GameData::GetFloat(id, 0); }

void Pedometer::SetPassedDistance(float metres) {
  GameData::SetFloat(id, metres);
  mDistancePassed = metres;
  passedKilometers = static_cast<int>(metres / 1000);
}

void Pedometer::OnEnable() {
  mDistancePassed = PassedDistance();
  passedKilometers = static_cast<int>(mDistancePassed / 1000);
  lastPosition_ = transform().Position();
}

void Pedometer::OnDisable() { SetPassedDistance(mDistancePassed); }

void Pedometer::FixedUpdate() {
  const engine::Vector3 position = transform().Position();
  const float d = engine::Vector3::Distance(lastPosition_, position);
  if (std::isfinite(d)) mDistancePassed += d;
  lastPosition_ = position;

  const int k = static_cast<int>(mDistancePassed / 1000);
  if (k > passedKilometers) {
    const int before = passedKilometers;
    // Stored at each new kilometre too, so a run that is killed keeps its walk.
    SetPassedDistance(mDistancePassed);
    SocialInstance* social = SocialInstance::Instance();
    if (social && SocialInstance::Authentificated()) {
      // A jump over the first kilometre still earns it.
      if (k >= 1 && before < 1) social->UnlockAchievement(SocialConstants::achievement_walk_1_km);
      social->IncrementAchievement(SocialConstants::achievement_walk_5_km, 1, WALK_5_KM_STEPS);
      social->IncrementAchievement(SocialConstants::achievement_walk_20_km, 1, WALK_20_KM_STEPS);
    }
  }

  // Once every 10 s of physics time, counted in whole steps: the remainder of a float time can
  // fall under the step length in two steps running.
  const double step = engine::Time::fixedDeltaTime();
  if (step > 0 && std::llround(engine::Time::time() / step) % std::max(1LL, std::llround(10.0 / step)) == 0) {
    // Stored with each report as well: a killed run loses at most the last ten seconds.
    SetPassedDistance(mDistancePassed);
    if (SocialInstance* social = SocialInstance::Instance())
      social->ReportScore(SocialConstants::leaderboard_walk, mDistancePassed / 1000.0f, 2);
  }
  if (logs) engine::Debug::Log("Passed distance {0} ({1}km)", mDistancePassed, passedKilometers);
}
