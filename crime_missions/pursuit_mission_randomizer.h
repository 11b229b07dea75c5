#pragma once
// Beside a pursuit: once the pursuit has been completed, every success and every enabling draws
// a new meeting place, circuit and set of suspects for the next run, the suspects' health scaled
// by how many there are. A never-completed pursuit keeps its scene setup.
#include <string>
#include <vector>

#include "engine/math/animation_curve.h"
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"

namespace engine {
class Transform;
}
class Mission;
class PursuitMission;
class SpawnPoints;
class Vexa_AIWaypointsContainer;

class PursuitMissionRandomizer : public engine::Behaviour {
 public:
  /// One possible place: the circuit, the suspects' spawn points and the meeting place.
  struct Config {
    engine::Ref<Vexa_AIWaypointsContainer> waypoints;
    engine::Ref<SpawnPoints> spawn;
    engine::Ref<engine::Transform> missionPlace;
    void Describe(engine::Fields& f);
  };
  /// One suspect car to draw: catalogue id, tuning tier, mass (kg, for CalculateHealth only),
  /// base health and its bonus.
  struct AIConfig {
    std::string car;
    int tear = 0;
    int mass = 0;
    int health = 0;
    int healthBonus = 0;
    void Describe(engine::Fields& f);
  };

  engine::Ref<PursuitMission> mission;
  std::vector<Config> configs;
  /// Bounds, both included, of the number of suspects.
  int minCount = 1;
  int maxCount = 3;
  /// Suspect count → health factor: 1.5 for one, 1 for three, flat at both ends.
  engine::AnimationCurve aiHealthMultiplier{{engine::Keyframe(1, 1.5f, 0, 0), engine::Keyframe(3, 1, 0, 0)}};
  std::vector<AIConfig> randomAI;

  void Describe(engine::Fields& f) override;
  void OnEnable() override;
  void OnDisable() override;

  /// A completed pursuit gets a drawn place and drawn suspects; otherwise nothing changes.
  void RefreshPursuitConfig();
  /// A designer's action: health = 1000 ÷ mass × 1100, rounded, for every entry of randomAI
  /// (an entry of mass 0 or less keeps its health).
  void CalculateHealth();

 private:
  void Mission_onFinished(Mission* finished);
  void GenerateRandomAiCars();
  /// The mission whose finish is followed.
  engine::Ref<PursuitMission> listened_;
};
