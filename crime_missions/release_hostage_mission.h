#pragma once
// In the police car (or on foot) the player goes to a place drawn for the run where bandits hold
// a hostage by their cars, arrests the bandits one by one with the button over each (the first
// arrest turns the others angry, facing the player), then sends the hostage to the police car
// and, once the hostage is seated, drives to the end trigger. No clock runs after arriving.
#include <string>
#include <vector>

#include "crime_missions/police_mission.h"
#include "engine/object/ref.h"

namespace engine {
class GameObject;
class Prefab;
class Sprite;
}  // namespace engine
class ButtonThumb;
class CapturedHostagePlace;
class Citizen;
class MissionHuman;

class ReleaseHostageMission : public PoliceMission {
 public:
  /// The angry stage of a bandit, and the longest wait before a bandit turns angry.
  static constexpr int STAGE_ANGRY = 2;
  static constexpr float MAX_ANGER_DELAY = 6;

  /// Where the hostage walks after a successful run.
  engine::Ref<engine::Transform> hostageEndDestination;
  /// Bandit templates (each a mission human) and the bandits' car.
  std::vector<engine::Prefab*> banditPrefabs;
  engine::Prefab* banditCarPrefab = nullptr;
  /// Picture and text of the arrest button and marker on each bandit.
  engine::Sprite* neutralizeTargetSprite = nullptr;
  std::string neutralizeTargetTextId;
  /// Marker texts on the hostage's button, and on the hostage walking to the car.
  std::string releaseTargetTextId;
  std::string waitTargetTextId;

  // Run-time state.
  std::vector<engine::Ref<CapturedHostagePlace>> hostagePlaces;
  engine::Ref<CapturedHostagePlace> place;
  engine::Ref<MissionHuman> hostage;
  std::vector<engine::Ref<MissionHuman>> bandits;
  std::vector<engine::Ref<engine::GameObject>> cars;
  engine::Ref<ButtonThumb> thumb;
  bool hostageReleased = false;
  bool hostageInCar = false;
  bool banditsAngry = false;

  void Describe(engine::Fields& f) override;
  void Awake() override;

  /// Arrest buttons on the bandits; the clock stops.
  void OnPlayeReachMissionPlace() override;
  /// The police hand-over, the target on the place (by car or on foot), the clock.
  void OnPlayerInPoliceCar() override;

  /// A tap on a bandit's button.
  void OnBanditArrested(MissionHuman& bandit);
  /// A tap on the hostage's button; once per run.
  void OnHostageReleased();

 protected:
  engine::Routine OnMissionStart() override;
  engine::Routine OnMissionEnd(MissionResult result) override;
  /// Draws the place of the next run.
  void OnMissionReset() override;

 private:
  void CollectPlaces();
  engine::Routine CreateHumansAndCars();
  engine::Routine DestroyHumansAndCars();
  engine::Routine MakeBanditsEngry();
  void OnAllBanditsNeutralized();
  void OnHostageInCar();
};
