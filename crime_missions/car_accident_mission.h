#pragma once
// In the police car the player drives to a road accident drawn for the run, taps the suspect
// among the people there to detain him, waits until he has walked to the car and sat down, and
// drives him to the station (the end trigger). The clock stops at the accident and starts again
// from the accident's full time once the suspect is seated.
#include <string>
#include <vector>

#include "crime_missions/police_mission.h"
#include "engine/object/ref.h"

class ButtonThumb;
class CarAccident;
class Citizen;
class MissionHuman;
class TrafficCarV2;

class CarAccidentMission : public PoliceMission {
 public:
  /// Where the suspect walks after a successful run.
  engine::Ref<engine::Transform> suspectFinalDestination;
  /// A fail reason kept with the settings; nothing shows it.
  std::string humanKilledFailReason;
  /// Marker texts on the suspect while he walks to the car, and before he is detained.
  std::string waitTargetTextId;
  std::string detainTargetTextId;

  // Run-time state.
  std::vector<engine::Ref<CarAccident>> carAccidents;
  /// The accident of the next or current run and its index.
  engine::Ref<CarAccident> accident;
  int currentAccident = -1;
  engine::Ref<MissionHuman> suspect;
  /// The people (the suspect among them) and the cars created for the run.
  std::vector<engine::Ref<Citizen>> citizens;
  std::vector<engine::Ref<TrafficCarV2>> trafficCars;
  engine::Ref<ButtonThumb> suspectThumb;

  void Describe(engine::Fields& f) override;
  void Awake() override;

  /// Puts the detain button on the suspect and stops the clock.
  void OnPlayeReachMissionPlace() override;
  /// The police hand-over, the target on the accident, the clock.
  void OnPlayerInPoliceCar() override;
  /// Draws the accident of the next run (and its time and start place), then the police refresh.
  void OnRefreshPoliceMission() override;

  /// The tap on the suspect's button.
  void OnSuspectDetained();

 protected:
  engine::Routine OnMissionStart() override;
  engine::Routine OnMissionEnd(MissionResult result) override;
  /// Hands the run's people (but the suspect) and cars back to the pool; accidents hidden.
  void OnMissionDisable() override;

 private:
  void OnSuspectInTheCar();
};
