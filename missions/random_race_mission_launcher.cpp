#include "missions/random_race_mission_launcher.h"

#include <cstdint>

#include "core/coroutine_utility.h"
#include "core/game_data.h"
#include "core/spawn_points.h"
#include "engine/log/debug.h"
#include "engine/math/random.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/runtime/world.h"
#include "engine/runtime/world_local.h"
#include "missions/mission_trigger.h"
#include "missions/race_mission.h"

namespace {
struct CurrentLauncher {
  engine::Ref<RandomRaceMissionLauncher> launcher;
};

constexpr std::int64_t kTicksPerSecond = 10'000'000;
constexpr int kRewardStep = 100;

// The first component of that type on a direct child: the races below carry grids of their own.
template <class T>
T* OnChild(const engine::Transform& parent) {
  for (int i = 0; i < parent.ChildCount(); ++i)
    if (T* found = parent.GetChild(i)->GetComponent<T>()) return found;
  return nullptr;
}

// A whole number of steps, rounded down (also below zero).
int FloorToStep(int value, int step) {
  const int q = value / step;
  return (value % step != 0 && value < 0 ? q - 1 : q) * step;
}
}  // namespace

RandomRaceMissionLauncher* RandomRaceMissionLauncher::Instance() {
  if (!engine::World::TryCurrent()) return nullptr;
  return engine::WorldLocal<CurrentLauncher>().launcher.Get();
}

void RandomRaceMissionLauncher::Describe(engine::Fields& f) {
  f("minReward", minReward);
  f("maxReward", maxReward);
}

int RandomRaceMissionLauncher::CurrentMission() { return GameData::GetInt(CURRENT_MISSION_KEY, -1); }

void RandomRaceMissionLauncher::SetCurrentMission(int index) { GameData::SetInt(CURRENT_MISSION_KEY, index); }

RaceMission* RandomRaceMissionLauncher::Mission() const {
  const int index = CurrentMission();
  // An index stored for a longer list of races (or a damaged record) names no race.
  if (index < 0 || index >= static_cast<int>(childrens.size())) return nullptr;
  return childrens[static_cast<std::size_t>(index)].Get();
}

void RandomRaceMissionLauncher::Awake() {
  engine::WorldLocal<CurrentLauncher>().launcher.Reset(this);
  childrens.clear();
  for (RaceMission* race : GetComponentsInChildren<RaceMission>(false)) childrens.emplace_back(race);
  for (auto& race : childrens) race->gameObject().SetActive(false);
  if (childrens.empty()) {
    engine::Debug::LogWarning("Random race launcher {0} has no races", Name());
    return;
  }
  WatchPreviousRace();
  Launch(engine::Random::Range(0, static_cast<int>(childrens.size())));
}

void RandomRaceMissionLauncher::WatchPreviousRace() {
  ::RaceMission* previous = Mission();
  if (!previous) return;
  // Judged with the lock it was won under: the race of the day is always locked for a day, and
  // its own creation (which would read its stored result) has not run.
  previous->lockAfterComplete = LOCK_AFTER_COMPLETE;
  const MissionResult last = previous->IsCompleted() ? MissionResult::SUCCESS : MissionResult::CANCEL;
  if (previous->Available(last)) return;
  const auto seconds = static_cast<float>(previous->TimeToUnlock(last) / kTicksPerSecond);
  CoroutineUtility::Do(*this, [] { onRandomEventAvailable.Raise(); }, seconds);
}

void RandomRaceMissionLauncher::Launch(int index) {
  ::RaceMission& race = *childrens[static_cast<std::size_t>(index)];
  // Its enabling judges whether a day's race won earlier still locks it: with the day's lock.
  race.lockAfterComplete = LOCK_AFTER_COMPLETE;
  race.gameObject().SetActive(true);
  race.reward = FloorToStep(engine::Random::Range(minReward, maxReward), kRewardStep);
  SetCurrentMission(index);

  MissionTrigger* trigger = OnChild<MissionTrigger>(transform());
  SpawnPoints* spawn = OnChild<SpawnPoints>(transform());
  if (!trigger || !spawn || spawn->points().empty()) {
    engine::Debug::LogWarning("Random race launcher {0} needs a mission trigger and spawn points", Name());
  } else {
    trigger->mission.Reset(&race);
    trigger->gameObject().SetActive(true);
    // The zone is the race's start zone now: hidden with the race while another mission runs.
    race.missionTriggers.emplace_back(trigger);
    race.StartTrigger.Reset(&trigger->transform());
    const auto& points = spawn->points();
    engine::Transform* at = points[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(points.size())))].Get();
    if (at) trigger->transform().SetPositionAndRotation(at->Position(), at->Rotation());
  }

  race.dayTime = static_cast<::Mission::DayTime>(engine::Random::Range(0, 4));
  race.applyDayTime = true;
  race.returnDayTime = false;
}
