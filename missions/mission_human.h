#pragma once
// A pedestrian that missions direct: it takes a seat in a car, is arrested, gets out again, and
// can lose its ragdoll for one plain capsule. Its state shows through the animator's integer
// "stage": 0 normal, 1 seated in a car, 5 arrested (missions set others for their scenes).
#include "city/citizen.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/object/ref.h"

class SitPlace;

class MissionHuman : public Citizen {
 public:
  static constexpr const char* STAGE_PARAMETER = "stage";
  static constexpr int STAGE_NORMAL = 0;
  static constexpr int STAGE_IN_CAR = 1;
  static constexpr int STAGE_ARRESTED = 5;

  /// A pose to put a human back to, taken from a transform when made.
  struct TransformData {
    engine::Vector3 position;
    engine::Quaternion rotation;
    TransformData() = default;
    explicit TransformData(const engine::Transform& from);
  };

  bool IsInCar() const { return isInCar_; }
  ::SitPlace* SitPlace() const { return sitPlace_.Get(); }
  bool IsArrested() const { return isArrested_; }
  /// Set by missions when the human walks off.
  bool IsGoAway = false;

  /// A fresh pedestrian at stage 0, its agent off, on the pedestrians' walkable areas unless
  /// it keeps a shared mask, not arrested.
  void Refresh() override;
  void OnEnable() override;

  /// The copy's mission human; a copy of a plain pedestrian template gets one with the same
  /// settings in place of its pedestrian (it stays one in the pool, which city life takes as any
  /// pedestrian). None without a pedestrian.
  static MissionHuman* FromPedestrian(engine::GameObject& copy);

  void SetStage(int stage);
  void Arrest();
  /// Sits on the seat: colliders off, no walking, under the seat at its origin, stage 1.
  void SitInCar(::SitPlace& place);
  /// Only when seated: under `parent` at the seat's enter position, walking again, stage 0.
  void GetOutFromCar(engine::Transform* parent);
  /// Drops the ragdoll's joints, bodies and colliders for one capsule (centre 0.9, height 1.8,
  /// radius 0.3).
  void RemoveRagdoll();

 private:
  void SetCollidersEnabled(bool enabled);
  bool isInCar_ = false;
  bool isArrested_ = false;
  engine::Ref<::SitPlace> sitPlace_;
};
