#pragma once
// A pooled bullet. It flies along its forward axis and, every physics step, casts a ray as long
// as the step will carry it, so that a fast bullet cannot pass through a thin object. It dies at
// its first hit or after maxLifeTime, going back to the object pool.
#include "engine/object/behaviour.h"
#include "engine/object/layer_mask.h"
#include "engine/object/ref.h"
#include "engine/physics/raycast_hit.h"
#include "engine/runtime/event.h"

namespace engine {
class BoxCollider;
class Rigidbody;
}  // namespace engine

class Bullet final : public engine::Behaviour {
 public:
  /// How much deeper than one step's travel the box collider reaches.
  static constexpr float INACURRACY_FIX_MULTIPLIER = 1.2f;
  /// Real seconds an idle bullet waits in the pool.
  static constexpr float POOL_CACHE_TIME = 10;

  /// Seconds of flight before the bullet hides itself.
  float maxLifeTime = 5;
  /// Push given to a struck body, newtons, for one physics step.
  float force = 1000;
  engine::LayerMask mask;
  float speed = 300;

  /// Raised at a hit with the bullet and the ray hit; its listeners belong to one flight.
  engine::Event<Bullet&, const engine::RaycastHit&> onHit;
  /// The last ray hit.
  const engine::RaycastHit& hit() const { return hit_; }

  /// Drops every listener of onHit, stops the body and resets its inertia tensor.
  void Reset();
  /// Launches along forward at `bulletSpeed` against `layers`; sizes the box collider to one
  /// step's travel and runs the step's test at once.
  void Fire(float bulletSpeed, engine::LayerMask layers);
  /// Deactivates the bullet, handing it back to the object pool.
  void Hide();

  void Describe(engine::Fields& f) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void FixedUpdate() override;

 private:
  void StepTest();
  engine::Routine HideAfterLifeTime();

  engine::Ref<engine::BoxCollider> box_;
  engine::Ref<engine::Rigidbody> body_;
  engine::RaycastHit hit_;
};
