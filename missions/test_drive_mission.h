#pragma once
// The test drive of a car for sale: for a fee the car is created at the show-room's car place
// and the player drives it until the mission ends; then the own car is back where it stood and
// the player on foot. One mission serves every show-room.
#include "missions/timed_mission.h"
#include "driving/fps_controller.h"
#include "ownership/i_test_drive_mission.h"

class TestDriveMission : public TimedMission, public ITestDriveMission {
 public:
  /// The show-room's request: opens the shop on its coins page when the fee cannot be paid;
  /// else starts the test drive with that car at the show-room's car place, taking the fee
  /// when the start goes on.
  void StartMissionWithCar(CarShowRoom* showRoom, const CarState& car) override;

  /// The on-foot player's view, saved at the start and put back at the end.
  FPSController::CameraState playerCameraState;

 protected:
  engine::Routine OnMissionStart() override;
  engine::Routine OnMissionEnd(MissionResult result) override;
  /// The test car keeps its combined body: no distance-based swap.
  void OnPlayerCarCreated(CarManagerCar& playerCar) override;
  void OnMissionReset() override {}
  void OnMissionDisable() override {}
  int GetReward() override { return 0; }
  int GetFinalReward() override { return 0; }

 private:
  /// The screen's car check or the start check would refuse a start now.
  bool StartRefused();
};
