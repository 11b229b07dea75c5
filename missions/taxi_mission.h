#pragma once
// Taxi rides in the player's own car: a ride is drawn when the player enters the start zone (a
// pick-up near the camera, a drop-off 200 to 500 m from it, fare and time by the distance); the
// passengers wait at the pick-up, walk to their seats once the car has stopped in its zone, and
// the clock runs until the car stops in the drop-off zone. Afterwards the passengers join city
// life, and a won ride offers the next one a few seconds later.
#include <map>
#include <string>
#include <vector>

#include "engine/math/vector3.h"
#include "engine/object/ref.h"
#include "missions/mission_trigger.h"
#include "missions/timed_mission.h"

class MissionHuman;
class SitPlace;
class TaxiPosition;
class Vexa_CarControllerV3;

class TaxiMission final : public TimedMission {
 public:
  enum class FailureReason { TIME_OVER = 0, CLIENT_DEAD = 1 };

  /// Metres between pick-up and drop-off, both exclusive; the upper bound also limits the
  /// pick-up's distance from the camera.
  static constexpr float MIN_DISTANCE_TO_FIND_CLIENT = 200;
  static constexpr float MAX_DISTANCE_TO_FIND_CLIENT = 500;

  // Settings.
  /// Coins and seconds per kilometre of straight-line distance.
  int costPerKM = 100;
  float timePerKM = 120;
  /// The pick-up zone and the drop-off zone, moved to the positions of each ride.
  engine::Ref<engine::Transform> tripStartTrigger;
  engine::Ref<engine::Transform> tripEndTrigger;
  /// Objective text of the pick-up zone, and the one shown over each passenger walking to the car.
  std::string takeClientsTargetTextId;
  std::string waitClientTargetTextId;

  // Run-time state.
  std::vector<engine::Ref<MissionHuman>> clients;
  /// The seat reserved for each passenger.
  std::map<MissionHuman*, engine::Ref<SitPlace>> sitPlaces;
  /// Every position under the mission on an active object, found at creation.
  std::vector<engine::Ref<TaxiPosition>> positions;
  engine::Ref<TaxiPosition> StartPosition;
  engine::Ref<TaxiPosition> EndPosition;
  /// The start zone the current ride was drawn for.
  engine::Vector3 lastTriggerPosition;
  /// All passengers sit and the drop-off is open.
  bool tripStarted = false;

  /// The fare of the current ride.
  int Reward() const { return reward_; }
  /// The car stopped at the pick-up and the passengers were called.
  bool IsClientsTaken() const { return clientsTaken_; }
  /// Why the last ride failed.
  FailureReason failureReason = FailureReason::TIME_OVER;

  void Describe(engine::Fields& f) override;
  void Awake() override;

  void OnPlayerInMissionTrigger(MissionTrigger& trigger, bool inTrigger) override;
  /// The trip zones are the mission's own to show: they open as the ride goes on.
  void ManageMissionTrigger(MissionTrigger* trigger, bool hideAll) override;

  /// Draws a ride: pick-up, drop-off, fare, time, and the zones moved there.
  void RefreshPositions();
  /// Draws a ride and offers it on the screen as if the player stood in the start zone.
  void RefreshPositionsAndShowUI();
  /// The player's car entered (or left) the pick-up (START) or drop-off (FINISH) zone.
  void OnPlayerInTaxiMissionTrigger(MissionTrigger::Type type, bool inTrigger);
  /// The car stopped in a zone.
  void OnCarStopped(Vexa_CarControllerV3* car);
  /// Calls the passengers to their seats.
  void TakeClients();
  /// The objective: the drop-off once the passengers were called, else the pick-up.
  void RefreshTargets();
  /// Creates the passengers at the pick-up's spots, one after another.
  engine::Routine CreateClientsAsync();

 protected:
  engine::Routine OnMissionStart() override;
  engine::Routine OnMissionEnd(MissionResult result) override;
  void OnMissionReset() override;
  void OnMissionDisable() override;
  int GetReward() override { return reward_; }
  int GetFinalReward() override { return reward_; }
  void OnTimerEnd() override;

 private:
  /// A passenger arrived at its seat's enter position.
  void Client_onReachDestination(Citizen* passenger, engine::Vector3 destination);
  /// A dropped-off passenger arrived at its spot (or a lost ride let it go).
  void OnClientReachRestination_AfterExitCar(Citizen* passenger, engine::Vector3 destination);
  engine::Routine NextRideAfter(float delay, bool won);
  void SetZoneActive(engine::Transform* zone, bool active) const;
  bool IsTripZone(const MissionTrigger& trigger) const;
  /// The passenger's chest, where its objective sits (itself without the bone).
  static engine::Transform& ChestOf(MissionHuman& passenger);

  int reward_ = 0;
  bool clientsTaken_ = false;
};
