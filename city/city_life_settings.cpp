/*
 * Copies the shared tuning values onto navigation agents, draws template names at random, joins
 * area masks and hands out the asset. Instance looks in the world's cache first and goes through
 * GetOrCreate only while that is empty. The Describe methods pass each field along with its name,
 * and a nested config goes in as one field of its owner.
 */
#include "city/city_life_settings.h"

#include "engine/assets/resources.h"
#include "engine/math/random.h"
#include "engine/object/ref.h"
#include "engine/reflect/fields.h"
#include "engine/runtime/world_local.h"

namespace {
// A world's hold on the shared asset.
struct SettingsCache {
  engine::Ref<CityLifeSettings> settings;
};
}  // namespace

// Overwrites what the agent held; a later change to the config reaches the agent only through
// another call.
void CityLifeSettings::NavMeshAgentConfig::ApplyConfig(engine::NavMeshAgent& agent) const {
  agent.agentTypeID = agentType;
  agent.baseOffset = baseOffset;
  agent.speed = speed;
  agent.angularSpeed = angualarSpeed;
  agent.acceleration = acceleration;
  agent.stoppingDistance = stoppingDistance;
  agent.autoBraking = autoBraking;
  agent.radius = radius;
  agent.height = height;
  agent.obstacleAvoidanceType = quality;
  agent.avoidancePriority = priority;
  agent.autoTraverseOffMeshLink = autoTravelOffMeshLink;
  agent.autoRepath = autoRepath;
  agent.areaMask = walkableMask;
}

void CityLifeSettings::NavMeshAgentConfig::Describe(engine::Fields& f) {
  f("agentType", agentType);
  f("baseOffset", baseOffset);
  f("speed", speed);
  f("angualarSpeed", angualarSpeed);
  f("acceleration", acceleration);
  f("stoppingDistance", stoppingDistance);
  f("autoBraking", autoBraking);
  f("radius", radius);
  f("height", height);
  f("quality", quality);
  f("priority", priority);
  f("autoTravelOffMeshLink", autoTravelOffMeshLink);
  f("autoRepath", autoRepath);
  f("walkableMask", walkableMask);
}

const std::string* CityLifeSettings::Config::RandomPrefabName() const {
  if (prefabNames.empty()) return nullptr;
  // The draw leaves out its upper bound: with two names, Range(0, 2) gives 0 or 1. The pointer
  // leads into prefabNames, so it must not be kept past a change to the list.
  return &prefabNames[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(prefabNames.size())))];
}

void CityLifeSettings::Config::Describe(engine::Fields& f) {
  f("updateTime", updateTime);
  f("prefabNames", prefabNames);
  f("layer", layer);
  f("collisionMask", collisionMask);
  f("pointLayer", pointLayer);
  f("navMeshAgentConfig", navMeshAgentConfig);
}

int CityLifeSettings::allWalkableAreas() const {
  // A bit set in several of the values counts once: 1 | 4 | 8 gives 13, and 1 | 4 | 5 gives 5.
  return citizenConfig.navMeshAgentConfig.walkableMask | crosswalkArea | trafficConfig.navMeshAgentConfig.walkableMask;
}

CityLifeSettings* CityLifeSettings::GetOrCreate() { return engine::Resources::Load<CityLifeSettings>(FILE_NAME); }

CityLifeSettings* CityLifeSettings::Instance() {
  engine::Ref<CityLifeSettings>& cached = engine::WorldLocal<SettingsCache>().settings;
  // A failed load leaves the Ref empty, so the next call tries again.
  if (!cached) cached.Reset(GetOrCreate());
  return cached.Get();
}

void CityLifeSettings::Describe(engine::Fields& f) {
  f("citizenConfig", citizenConfig);
  f("crosswalkArea", crosswalkArea);
  f("trafficConfig", trafficConfig);
  f("brakeForceCurve", brakeForceCurve);
  f("brakeForceAtStearing", brakeForceAtStearing);
}
