/*
 * Redraws a completed pursuit's place and suspects by writing straight into the mission's
 * waypoints, aiSpawn, missionPlace and aiCars. Enabling the component and a successful finish both
 * lead to RefreshPursuitConfig, which makes its checks before it writes, so a refusal leaves the
 * mission as it was. CalculateHealth stands apart from this path and only rewrites the health of
 * the entries in randomAI.
 */
#include "crime_missions/pursuit_mission_randomizer.h"

#include <cmath>

#include "core/drivo_extensions.h"
#include "core/spawn_points.h"
#include "crime_missions/pursuit_mission.h"
#include "driving/vexa_ai_waypoints_container.h"
#include "engine/log/debug.h"
#include "engine/math/random.h"
#include "engine/object/transform.h"
#include "engine/reflect/fields.h"

void PursuitMissionRandomizer::Config::Describe(engine::Fields& f) {
  f("waypoints", waypoints);
  f("spawn", spawn);
  f("missionPlace", missionPlace);
}

void PursuitMissionRandomizer::AIConfig::Describe(engine::Fields& f) {
  f("car", car);
  f("tear", tear);
  f("mass", mass);
  f("health", health);
  f("healthBonus", healthBonus);
}

void PursuitMissionRandomizer::Describe(engine::Fields& f) {
  f("mission", mission);
  f("configs", configs);
  f("minCount", minCount);
  f("maxCount", maxCount);
  f("aiHealthMultiplier", aiHealthMultiplier);
  f("randomAI", randomAI);
}

void PursuitMissionRandomizer::OnEnable() {
  RefreshPursuitConfig();
  // Remembered apart from mission, so that OnDisable unsubscribes from the same object even if
  // mission has been pointed elsewhere in between.
  listened_ = mission;
  if (listened_) listened_->onFinished.Subscribe(this, &PursuitMissionRandomizer::Mission_onFinished);
}

void PursuitMissionRandomizer::OnDisable() {
  if (listened_) listened_->onFinished.Unsubscribe(this, &PursuitMissionRandomizer::Mission_onFinished);
  listened_.Reset();
}

void PursuitMissionRandomizer::Mission_onFinished(Mission* finished) {
  if (finished && finished->Result() == MissionResult::SUCCESS) RefreshPursuitConfig();
}

void PursuitMissionRandomizer::RefreshPursuitConfig() {
  if (!mission || !mission->IsCompleted()) return;
  if (configs.empty() || randomAI.empty()) {
    engine::Debug::LogWarning("Pursuit randomizer of {0} has no {1}: the scene setup stays", mission->missionID,
                              configs.empty() ? "configs" : "random AI cars");
    return;
  }
  const Config& drawn = DrivoExtensions::GetRandom(configs);
  mission->waypoints = drawn.waypoints;
  mission->aiSpawn = drawn.spawn;
  mission->missionPlace = drawn.missionPlace;
  GenerateRandomAiCars();
}

void PursuitMissionRandomizer::GenerateRandomAiCars() {
  // The integer range leaves out its upper bound, hence the + 1: bounds 1 and 3 give 1, 2 or 3
  // suspects.
  const int count = engine::Random::Range(minCount, maxCount + 1);
  mission->aiCars.clear();
  for (int i = 0; i < count; ++i) {
    // The list is not used up by a draw, so one entry can supply several suspects.
    const AIConfig& drawn = DrivoExtensions::GetRandom(randomAI);
    PursuitMission::AIConfig suspect;
    suspect.car = drawn.car;
    suspect.tear = drawn.tear;
    // The offset is drawn per suspect, so equal cars differ in health. With two suspects the curve
    // is read between 1.8 and 2.2, a factor of about 1.324 down to 1.176; health 800 with bonus
    // 200 then ends between about 1324 and 1176, its fraction cut off.
    const float factor = aiHealthMultiplier.Evaluate(static_cast<float>(count) + engine::Random::Range(-0.2f, 0.2f));
    suspect.health = static_cast<int>(factor * static_cast<float>(drawn.health + drawn.healthBonus));
    mission->aiCars.push_back(suspect);
  }
}

void PursuitMissionRandomizer::CalculateHealth() {
  for (AIConfig& entry : randomAI) {
    if (entry.mass <= 0) {
      engine::Debug::LogWarning("Pursuit randomizer: car {0} has mass {1}: its health stays", entry.car, entry.mass);
      continue;
    }
    // The floating-point literals keep this from being an integer division: mass 1300 gives
    // 846.15, stored as 846.
    entry.health = static_cast<int>(std::lround(1000.0 / entry.mass * 1100.0));
  }
}
