#pragma once
// A road post: an outer zone that watches the player's car, an inner zone on the road (its
// PolicePostTrigger child), a police car with a horn and a policeman. A car that drives through
// the inner zone faster than the limit is braked to a halt and asked to pay; hitting the
// policeman asks for the higher fine. The play scene's one PoliceUI shows the attached post.
#include <string>
#include <vector>

#include "core/collider_trigger.h"
#include "core/trigger_body_counter.h"
#include "engine/object/layer_mask.h"
#include "engine/object/ref.h"

namespace engine {
class Prefab;
class Rigidbody;
class Transform;
}  // namespace engine

class Horn;
class Policeman;
class PoliceUI;
class Vexa_CarControllerV3;

class PolicePost final : public TZ::Global::ColliderTrigger {
 public:
  /// The two arrest reasons.
  static constexpr const char* SPEED_LIMIT_REACHED = "speed_limit_reached";
  static constexpr const char* POLICEMAN_HIT = "hit_police";

  /// km/h; exactly at the limit is free.
  float limitSpeed = 90;
  /// Coins.
  int speedLimitTicket = 100;
  int hitPolicemanTicket = 500;
  /// Layers of the car colliders the post reacts to.
  engine::LayerMask mask = engine::LayerMask::Nothing;
  /// Police car models, one drawn per post, placed at carSpawn.
  std::vector<engine::Prefab*> cars;
  engine::Ref<engine::Transform> carSpawn;
  /// Policeman models, one drawn per post, placed at policemanSpawn.
  std::vector<engine::Prefab*> policemans;
  engine::Ref<engine::Transform> policemanSpawn;

  /// A car is inside the inner zone.
  bool CarInPost = false;
  /// The car in the outer zone, or none.
  Vexa_CarControllerV3* Car() const { return car_.Get(); }
  /// The car is being held.
  bool IsCarStopped() const { return isCarStopped_; }
  /// The car was caught during its present visit.
  bool IsCriminalCaptired() const { return isCriminalCaptired_; }
  /// The fine the stop panel last asked for: what paying costs.
  int Fine() const { return fine_; }
  Horn* PoliceHorn() const { return policeHorn_.Get(); }
  Policeman* GetPoliceman() const { return policeman_.Get(); }

  /// The policeman was hit: horn, his caught pose, the stop panel with the hit fine, the arrest event.
  void OnPolicemanHit();
  /// Lets the car go: brakes off, stop panel hidden, normal pose, horn off.
  void ResetCar();
  /// Pays the shown fine and lets the car go, or opens the shop's coins page.
  void PayAndGo();
  /// The surrender button's action; surrendering does nothing yet.
  void MoveCarToThePoliceStation() {}

  /// Whether the collider is one of the player's current car on a mask layer; its car, else none.
  Vexa_CarControllerV3* PlayerCarOf(engine::Collider& collider) const;

  void Describe(engine::Fields& f) override;
  void Awake() override;
  void OnDisable() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
  void FixedUpdate() override;
  void Update() override;

 private:
  void StopCar();
  /// Horn off and the policeman's normal pose.
  void Release();
  void Detach();

  engine::Ref<Vexa_CarControllerV3> car_;
  engine::Ref<engine::Rigidbody> carRig_;
  engine::Ref<PoliceUI> ui_;
  engine::Ref<Policeman> policeman_;
  engine::Ref<Horn> policeHorn_;
  bool isCarStopped_ = false;
  bool isCriminalCaptired_ = false;
  int fine_ = 0;
  /// The player's car counts once, from its first collider in to its last collider out.
  TriggerBodyCounter bodies_;
};
