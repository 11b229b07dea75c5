#include "missions/random_race_mission_launcher.h"

#include <gtest/gtest.h>

#include <set>

#include "core/game_data.h"
#include "core/game_timer.h"
#include "core/spawn_points.h"
#include "engine/math/random.h"
#include "engine/object/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/runtime/world.h"
#include "engine/testing/reset_fixture.h"
#include "missions/drag_race_mission.h"
#include "missions/mission_trigger.h"
#include "missions/missions_test_types.h"
#include "missions/race_mission.h"
#include "missions/time_trial_race_mission.h"

namespace {

using engine::GameObject;

constexpr std::int64_t kTicksPerSecond = 10'000'000;
constexpr std::int64_t kNow = 638'000'000'000'000'000LL;

class RandomRaceMissionLauncherTest : public engine::testing::ResetFixture {
 protected:
  void SetUp() override {
    ResetFixture::SetUp();
    test_missions::RegisterTypes(test_missions::WithCityLife::No);
    GameData::Load();
    GameTimer::SetClock([this] { return now; });
    RandomRaceMissionLauncher::onRandomEventAvailable.Subscribe([this] { ++events; });
  }
  void TearDown() override {
    GameTimer::SetClock({});
    ResetFixture::TearDown();
  }
  void ResetGame() override { GameData::Unload(); }

  // The launcher as the scene holds it: a circuit, a drag race and a time trial, the event's
  // zone (off) and three spawn points; created when activated.
  RandomRaceMissionLauncher& Launcher(int minReward = 5000, int maxReward = 20000) {
    GameObject* root = GameObject::Create("RandomRace");
    root->SetActive(false);
    auto& launcher = root->AddComponent<RandomRaceMissionLauncher>();
    launcher.minReward = minReward;
    launcher.maxReward = maxReward;
    races.clear();
    const char* ids[] = {"random_circuit", "random_drag", "random_trial"};
    for (int i = 0; i < 3; ++i) {
      GameObject* go = GameObject::Create(ids[i]);
      go->transform().SetParent(&root->transform(), false);
      RaceMission* race = i == 0   ? &go->AddComponent<RaceMission>()
                          : i == 1 ? static_cast<RaceMission*>(&go->AddComponent<DragRaceMission>())
                                   : static_cast<RaceMission*>(&go->AddComponent<TimeTrialRaceMission>());
      race->missionID = ids[i];
      GameObject* grid = GameObject::Create("Grid");  // each race has its own, first in the hierarchy
      grid->transform().SetParent(&go->transform(), false);
      grid->AddComponent<SpawnPoints>();
      GameObject* place = GameObject::Create("Place");
      place->transform().SetParent(&grid->transform(), false);
      place->transform().SetPosition({500, 0, 500});
      race->lockAfterComplete = 30;  // the scene's own lock; the launcher's day replaces it
      races.emplace_back(race);
    }
    GameObject* zone = GameObject::Create("Trigger");
    zone->transform().SetParent(&root->transform(), false);
    zone->SetActive(false);
    zone->AddComponent<engine::BoxCollider>().isTrigger = true;
    trigger = &zone->AddComponent<MissionTrigger>();
    GameObject* spawn = GameObject::Create("SpawnPoints");
    spawn->transform().SetParent(&root->transform(), false);
    spawn->AddComponent<SpawnPoints>();
    spots.clear();
    for (int i = 0; i < 3; ++i) {
      GameObject* p = GameObject::Create("Point");
      p->transform().SetParent(&spawn->transform(), false);
      p->transform().SetPosition({-100.0f - 40 * i, 0, 8.0f + 50 * i});
      spots.insert(p->transform().Position().x);
    }
    root->SetActive(true);
    return launcher;
  }
  int Picked() const {
    int picked = -1;
    for (int i = 0; i < static_cast<int>(races.size()); ++i)
      if (races[i]->gameObject().ActiveSelf()) picked = picked < 0 ? i : 99;
    return picked;
  }

  engine::World world;
  std::int64_t now = kNow;
  int events = 0;
  std::vector<engine::Ref<RaceMission>> races;
  MissionTrigger* trigger = nullptr;
  std::set<float> spots;
};

// Rewards are whole hundreds from minReward to 100 below maxReward, every one of them drawn.
TEST_F(RandomRaceMissionLauncherTest, RewardsAreHundredsBelowTheTop) {
  const struct {
    int min, max;
    int lowest, highest;
    std::set<int> all;  // empty: too many to list
  } cases[] = {{5000, 20000, 5000, 19900, {}},
               {5000, 5200, 5000, 5100, {5000, 5100}},
               {5050, 5250, 5000, 5200, {5000, 5100, 5200}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.max);
    std::set<int> seen;
    for (int seed = 0; seed < 60; ++seed) {
      engine::Random::InitState(seed);
      RandomRaceMissionLauncher& launcher = Launcher(c.min, c.max);
      const RaceMission& race = *launcher.Mission();
      EXPECT_EQ(race.reward % 100, 0);
      EXPECT_GE(race.reward, c.lowest);
      EXPECT_LE(race.reward, c.highest);
      seen.insert(race.reward);
      engine::Destroy(launcher.gameObject());
      world.Step();
    }
    if (!c.all.empty()) EXPECT_EQ(seen, c.all);
    else EXPECT_GT(seen.size(), 30u);
  }
}

// One race is offered: active, stored, for a day, at a random day time that stays after the
// race, reached through the one zone at one of the spawn points; the others are never created.
TEST_F(RandomRaceMissionLauncherTest, OneRaceIsOfferedAndTheOthersNeverCreated) {
  std::set<int> picks, dayTimes;
  std::set<float> at;
  for (int seed = 0; seed < 40; ++seed) {
    SCOPED_TRACE(seed);
    engine::Random::InitState(seed);
    RandomRaceMissionLauncher& launcher = Launcher();
    ASSERT_EQ(RandomRaceMissionLauncher::Instance(), &launcher);
    ASSERT_EQ(launcher.childrens.size(), 3u);
    const int picked = Picked();
    ASSERT_GE(picked, 0);
    ASSERT_LT(picked, 3);
    picks.insert(picked);
    EXPECT_EQ(GameData::GetInt("random_mission_index", -1), picked);
    EXPECT_EQ(launcher.Mission(), races[picked].Get());
    const RaceMission& race = *races[picked];
    EXPECT_FLOAT_EQ(race.lockAfterComplete, 1440);
    EXPECT_TRUE(race.applyDayTime);
    EXPECT_FALSE(race.returnDayTime);
    dayTimes.insert(static_cast<int>(race.dayTime));
    EXPECT_EQ(trigger->mission.Get(), &race);
    EXPECT_TRUE(trigger->gameObject().ActiveSelf());
    races[picked]->HideMission();  // another mission runs
    EXPECT_FALSE(trigger->gameObject().ActiveSelf());
    races[picked]->ShowMission();
    EXPECT_TRUE(trigger->gameObject().ActiveSelf());
    EXPECT_EQ(spots.count(trigger->transform().Position().x), 1u);
    at.insert(trigger->transform().Position().x);
    for (int i = 0; i < 3; ++i)
      if (i != picked) {
        EXPECT_FALSE(races[i]->gameObject().ActiveInHierarchy());
        EXPECT_FALSE(races[i]->raceUI || races[i]->spawn);  // its creation never ran
      }
    engine::Destroy(launcher.gameObject());
    world.Step();
  }
  EXPECT_EQ(picks.size(), 3u);
  EXPECT_EQ(at.size(), 3u);
  EXPECT_EQ(dayTimes, (std::set<int>{0, 1, 2, 3}));
}

// The race picked last time tells when it opens again, and the race picked now opens: both
// judged with the day's lock (not the scene's 30 minutes), an index of 0 like any other, an
// index past the races as none.
TEST_F(RandomRaceMissionLauncherTest, TheRacePickedBeforeTellsWhenItOpens) {
  const struct {
    const char* name;
    int stored;
    bool completed;
    std::int64_t finishedAgo;  // seconds
    int eventAfter;            // seconds; -1: none
    bool openNow;              // the race picked now can be started at once
  } cases[] = {{"won 2 minutes short of a day", 0, true, 1440 * 60 - 120, 120, false},
               {"won 5 minutes short of a day, index 2", 2, true, 1440 * 60 - 300, 300, false},
               {"won a day ago", 1, true, 1440 * 60 + 5, -1, true},
               {"never won", 0, false, 60, -1, true},
               {"index past the races", 3, true, 60, -1, false},
               {"nothing stored", -1, true, 60, -1, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    events = 0;
    const char* ids[] = {"random_circuit", "random_drag", "random_trial"};
    for (const char* id : ids) {
      GameData::SetInt(Mission::CompletedKey(id), c.completed ? 1 : 0);
      GameData::SetLong(Mission::FinishedKey(id), now - c.finishedAgo * kTicksPerSecond);
    }
    if (c.stored >= 0) GameData::SetInt("random_mission_index", c.stored);
    else GameData::DeleteKey("random_mission_index");
    engine::Random::InitState(7);
    RandomRaceMissionLauncher& launcher = Launcher();
    EXPECT_GE(GameData::GetInt("random_mission_index", -1), 0);  // a new race is picked anyway
    // All three share the day's record: the new pick is judged with the day's lock too.
    EXPECT_EQ(!launcher.Mission()->Finished(), c.openNow);
    if (c.eventAfter < 0) {
      world.StepSeconds(130);
      EXPECT_EQ(events, 0);
    } else {
      world.StepSeconds(static_cast<float>(c.eventAfter) - 1);
      EXPECT_EQ(events, 0);
      world.StepSeconds(2);
      EXPECT_EQ(events, 1);
      world.StepSeconds(10);
      EXPECT_EQ(events, 1);
      EXPECT_FALSE(launcher.Mission()->Finished());  // and the race picked now opens with it
    }
    engine::Destroy(launcher.gameObject());
    world.Step();
  }
}

}  // namespace
