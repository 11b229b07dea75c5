#pragma once
// A set of parking missions behind one start zone and one map marker: the zone and the marker
// offer the first mission of the set not completed yet, so the set is played in order like
// levels; once all are completed they offer one at random, and every win locks the set for a few
// minutes.
#include <vector>

#include "core/mission_result.h"
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"

class BaseMission;
class Mission;
class MissionMapProjectable;
class MissionTrigger;
class ParkingMission;

class ParkingMissionsController : public engine::Behaviour {
 public:
  /// Minutes the set stays locked after a win once every mission of it is completed.
  int lockMinutes = 5;
  /// The set's map marker, start zone and missions, found among the children at creation; the
  /// missions' hierarchy order is the order of play.
  engine::Ref<MissionMapProjectable> mapProjectable;
  engine::Ref<MissionTrigger> trigger;
  std::vector<engine::Ref<ParkingMission>> parkingMissions;

  void Describe(engine::Fields& f) override;
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  /// Points the zone and the marker at the set's current mission.
  void RefreshParkingMissions();
  /// Every mission of the set is completed (also true for an empty set).
  bool AreAllParkingMissionsCompleted() const;

 private:
  void Mission_onComplete(Mission* mission);
  void GlobalEvents_onMissionEnd(BaseMission* mission, MissionResult result);
  /// keepLocked: a draw among completed missions prefers one still locked (the first run);
  /// finishing: the mission whose finish sequence is running, if any.
  void RefreshParkingMissions(bool keepLocked, const BaseMission* finishing);
  bool Holds(const BaseMission* mission) const;
  void RefreshTriggerAndMarker();
};
