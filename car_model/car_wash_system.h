#pragma once
// A car wash of the city: opens its doors for the player's car, offers a wash when the car
// stands in the bay, and runs a scripted wash: the car is held on the wash point with its engine
// off while five brushes spin up, sweep its sides and roof on paths found by rays, and spin down;
// the car comes out clean. Offline only; one wash at a time in the whole scene.
#include <array>
#include <cstdint>
#include <vector>

#include "car_model/lock_type.h"
#include "core/collider_trigger.h"
#include "engine/math/vector3.h"
#include "engine/object/game_object.h"
#include "engine/object/ref.h"
#include "engine/object/layer_mask.h"
#include "engine/render/particle_system.h"
#include "engine/runtime/routine.h"

namespace engine {
class AudioSource;
class Collider;
class Transform;
}  // namespace engine
class CarBehaviour;
class CarWashDoor;
class CarWashUI;
class Vexa_CarControllerV3;

class CarWashSystem final : public TZ::Global::ColliderTrigger {
 public:
  static constexpr float unwindingTime = 3;
  static constexpr int countAnimFirst = 7;
  static constexpr int countAnimSecond = 24;
  /// Rays of the brush paths: layer 8 only, at most 2 m; hits are moved back 0.83 m.
  static constexpr int RAY_MASK = 1 << 8;
  static constexpr float RAY_LENGTH = 2;
  static constexpr float RAY_BACK = 0.83f;
  /// Target path point of each side brush for its moves 0 to 5 (brush g aims at point 4g + k).
  static constexpr std::array<int, 6> SIDE_TARGETS = {0, 1, 0, 3, 2, 3};

  // Settings.
  engine::Ref<engine::Transform> washPoint;
  /// Colliders that open the doors.
  engine::LayerMask mask{0};
  /// MONEY pays in coins, anything else in blueprints.
  LockType lockType = LockType::MONEY;
  std::int32_t price = 10000;
  /// The stop marker.
  engine::Ref<engine::GameObject> highlight;
  engine::Ref<CarWashUI> ui;
  /// Seconds of brushing, and of the dirt fade.
  float timeWash = 0;
  /// Degrees per second at full spin.
  float speedBrush = 0;
  std::vector<engine::Ref<engine::ParticleSystem>> particles;
  /// Side brushes 0 to 3, the roof brush 4.
  std::vector<engine::Ref<engine::Transform>> washBrushes;
  /// 24 ray origins: 0 to 11 for the side brushes (three each), 12 to 23 for the roof path.
  std::vector<engine::Ref<engine::Transform>> raycastPoints;
  std::vector<engine::Ref<engine::Transform>> brushBeams;
  engine::Ref<engine::Transform> roofBeam;

  // State.
  std::vector<engine::Vector3> points;
  std::vector<engine::Vector3> startPoints;
  std::vector<engine::Ref<CarWashDoor>> doors;
  engine::Ref<engine::Collider> car;
  engine::Ref<engine::AudioSource> source;
  int trigCounter = 0;

  /// The lengths of one wash of timeWash seconds.
  struct Timings {
    float first = 0;      // the side phase
    float sideMove = 0;   // one of its seven moves
    float roofEdge = 0;   // the first and the last roof move
    float roofStep = 0;   // the 22 others
  };
  static Timings TimingsFor(float timeWash);

  /// A wash is running somewhere in the scene.
  static bool carWashing();

  void Describe(engine::Fields& f) override;
  void Awake() override;
  void OnDisable() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  /// Starts every effect, or stops their emission.
  void OnOffParticles(bool enable);
  void OpenDoors();
  void CloseDoors(bool hideObjs);
  /// A body collider entered / left a bay zone.
  void OnWashTrigger(engine::Collider* c);
  void OutWashTrigger();
  /// The paid offer: starts the wash unless one runs.
  void CarWashing();
  /// Whether a paid wash would run now.
  bool CanWash() const;
  /// Casts the rays and fills points.
  void CalculatePoints();

 private:
  engine::Routine WashRoutine();
  void RotateBrushes(float speed, float dt);
  void UpdateBeams();
  void MoveBrushes();
  void Restore();
  void SetCarWashing(bool value);

  Timings timings_;
  float elapsed_ = 0;
  float stepTime_ = 0;
  int sideMove_ = 0;
  int roofMove_ = -1;
  bool nextMove_ = false;
  std::vector<engine::Vector3> moveStarts_;
  // The car held by a running wash, given back if the wash is cut.
  engine::Ref<Vexa_CarControllerV3> washedCar_;
  engine::Ref<CarBehaviour> washedBehaviour_;
  bool washing_ = false;
};
