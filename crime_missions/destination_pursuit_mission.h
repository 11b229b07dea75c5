#pragma once
// An outlaw pursuit to a destination (the end trigger): each spawn point brings one police car
// into play when the mission car comes within pursuitDistance of it, and at most maxOpponents
// chase at once; a new one beyond that makes the farthest drop out.
#include <vector>

#include "crime_missions/outlaw_pursuit.h"

class DestinationPursuitMission final : public OutlawPursuit {
 public:
  /// Metres.
  float pursuitDistance = 100;
  /// The most police cars chasing at once (below 1 counts as 1).
  int maxOpponents = 1;

  // Run-time state.
  /// Spawn points that have not brought their car yet, in the points' order.
  std::vector<engine::Ref<engine::Transform>> inactiveSpawnPoints;
  /// The points taken in the current pass.
  std::vector<engine::Ref<engine::Transform>> temp;
  /// The police cars chasing now, in creation order (each also in opponents).
  std::vector<CarManagerCar> activeOpponents;
  float squareDistance = 0;

  void Describe(engine::Fields& f) override;
  void Update() override;

  /// Makes room for one more chasing car: the farthest goes out of play when full.
  void DeactivateOpponent();
  /// maxOpponents, at least 1.
  int MaxOpponents() const { return maxOpponents < 1 ? 1 : maxOpponents; }

  engine::Routine StartPursuit() override;

 protected:
  engine::Routine FinishMissionCoroutine(MissionResult result) override;
  engine::Routine OnMissionStart() override;
  engine::Routine OnMissionEnd(MissionResult result) override;
};
