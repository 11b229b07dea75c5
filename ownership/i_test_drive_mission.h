#pragma once
// What the car manager asks of the scene's test-drive mission (missions/ sits above ownership/
// and implements it): start a test drive of a car shown at a show-room.
class CarShowRoom;
class CarState;

class ITestDriveMission {
 public:
  virtual ~ITestDriveMission() = default;
  /// Charges the test-drive cost and starts the drive with the car at the show-room's spawn place.
  virtual void StartMissionWithCar(CarShowRoom* showRoom, const CarState& car) = 0;
};
