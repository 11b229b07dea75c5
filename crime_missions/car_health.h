#pragma once
// The health of the player's car in an outlaw pursuit: hits from bodies on the damage layers wear
// it down by their relative speed and mass; the first fall below zero wrecks the car once (the
// busted event and a wreck effect at the car's smoke place). The plate above the car and the
// mission screen show it.
#include <string>

#include "engine/object/behaviour.h"
#include "engine/object/layer_mask.h"
#include "engine/object/ref.h"
#include "engine/runtime/event.h"

namespace engine {
class Collision;
class Prefab;
class Rigidbody;
class Transform;
}  // namespace engine
class OutlawPursuitUI;
class ProfileHolder;

class CarHealth final : public engine::Behaviour {
 public:
  /// Tag of the car's direct child where the wreck effect shows.
  static constexpr const char* SMOKE_PLACE_TAG = "SmokePosition";
  /// Relative speeds up to this (m/s) do no damage.
  static constexpr float MIN_DAMAGE_SPEED = 1;
  /// Damage per m/s of relative speed between equal masses.
  static constexpr float DAMAGE_PER_SPEED = 20;

  int maxHealth = 0;
  int currentHealth = 0;
  /// The plate above the car (health bar on, profile line off), or none.
  engine::Ref<ProfileHolder> profileHolder;
  engine::LayerMask collisionLayers = engine::LayerMask::Nothing;
  engine::Ref<engine::Rigidbody> myRigidbody;
  /// The wreck effect template (a prefab asset or a live object).
  engine::Prefab* smokePrefab = nullptr;
  /// The first direct child tagged SMOKE_PLACE_TAG, or none.
  engine::Ref<engine::Transform> smokePlace;
  engine::Ref<OutlawPursuitUI> ui;
  /// Raised once, when the health first falls below zero.
  engine::Event<> onCarDestroy;

  bool IsDestroyed() const { return isDestroyed_; }
  /// Whether contacts count (a pursuit holds them back while its opening flight runs).
  bool DamageEnabled() const { return damageEnabled_; }
  void SetDamageEnabled(bool enabled) { damageEnabled_ = enabled; }

  void Describe(engine::Fields& f) override;
  /// Finds the plate, the body and the smoke place.
  void Awake() override;
  /// A component of one run: it removes itself; the next pursuit adds a fresh one.
  void OnDisable() override;
  /// Only the beginning of a contact counts.
  void OnCollisionEnter(const engine::Collision& collision) override;

  /// Full health of `health` points, the damage layers, the effect and the screen.
  void Init(int health, engine::LayerMask collision, engine::Prefab* smokePrefab, OutlawPursuitUI* ui);
  /// Takes damage points; below zero wrecks the car (once).
  void Damage(int damage);
  /// The plate goes out of view.
  void DisableProfile();
  /// Plate and screen show currentHealth / maxHealth.
  void UpdateHealthBar();
  /// The damage of a hit at relativeSpeed by a body of otherMass on ownMass: 0 at or below
  /// MIN_DAMAGE_SPEED, clamped into int range before the cast.
  static int HitDamage(float relativeSpeed, float otherMass, float ownMass);

 private:
  bool isDestroyed_ = false;
  bool damageEnabled_ = true;
};
