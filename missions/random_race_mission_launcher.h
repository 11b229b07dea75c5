#pragma once
// The race of the day: at every creation of the play scene it picks one of its child races at
// random, gives it a random reward, a random time of day and a lock of one day after a win, and
// moves the event's single start zone to a random spot. The pick is remembered, so that the
// next creation can tell when the race picked last time is open again.
#include <string>
#include <vector>

#include "engine/object/behaviour.h"
#include "engine/object/ref.h"
#include "engine/reflect/fields.h"
#include "engine/runtime/world_event.h"

class RaceMission;

class RandomRaceMissionLauncher : public engine::Behaviour {
 public:
  using VoidDelegate = engine::WorldEvent<>;

  /// The stored key of the picked race's index.
  static constexpr const char* CURRENT_MISSION_KEY = "random_mission_index";
  /// Minutes a won race of the day stays locked.
  static constexpr float LOCK_AFTER_COMPLETE = 1440;

  /// The reward range in coins: from minReward up to maxReward - 1, in steps of 100.
  int minReward = 5000;
  int maxReward = 20000;

  /// The races found among the active children at creation.
  std::vector<engine::Ref<RaceMission>> childrens;

  /// Raised when the race picked at an earlier creation of the scene has become available again.
  static inline VoidDelegate onRandomEventAvailable;

  /// The launcher of the current world's scene, set at creation.
  static RandomRaceMissionLauncher* Instance();
  /// The race at the stored index, or none when nothing (or no race of this launcher) is stored.
  RaceMission* Mission() const;

  void Describe(engine::Fields& f) override;
  void Awake() override;

 private:
  /// The stored index; -1 when nothing is stored.
  static int CurrentMission();
  static void SetCurrentMission(int index);
  /// Raises onRandomEventAvailable when the race picked last time opens again.
  void WatchPreviousRace();
  /// Offers the race at index: activated, rewarded, timed, and reached through the zone.
  void Launch(int index);
};
