#pragma once
// The wheel theft: the wheels of a parked car are marked on arrival, the first tap on one sets
// off the car's alarm and starts the timer, each wheel taken lies in the trunk, and with enough
// of them the player drives to the escape place (which stops the timer) and then to the end.
// The alarm falls silent when the run ends.
#include <string>

#include "crime_missions/alarm_system.h"
#include "crime_missions/object_transportation_mission.h"

class StealingWheelsMission : public ObjectTransportationMission {
 public:
  /// Reached after the wheels are taken.
  engine::Ref<engine::Transform> escapePlace;
  std::string escapeTargetTextId;
  /// The first alarm below the mission, inactive ones included, found at start.
  engine::Ref<AlarmSystem> alarm;

  static constexpr float ESCAPE_DISTANCE = 15;
  /// A wheel in the trunk lies on its side.
  static constexpr float WHEEL_ROLL = -90;

  void Describe(engine::Fields& f) override;
  void OnPlayeReachMissionPlace() override;
  void OnObjectCaptured(TransportableObject* object) override;

 protected:
  engine::Routine OnMissionStart() override;
  engine::Routine OnMissionEnd(MissionResult result) override;
  void OnObjectPlacedInTrunk(TransportableObject& object) override;
  void OnNeededCountOfobjectsReached() override;
};
