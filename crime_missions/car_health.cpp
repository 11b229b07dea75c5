/*
 * Turns contacts into damage points and keeps the health, its two displays and the wreck state in
 * step. OnCollisionEnter filters a contact, HitDamage rates it, and Damage subtracts the points,
 * refreshes the displays and raises the wreck event. Awake finds the car's own parts; Init then
 * supplies the health and the layers, without which no contact counts by default.
 */
#include "crime_missions/car_health.h"

#include <cmath>
#include <limits>

#include "core/prefab_pool.h"
#include "crime_missions/outlaw_pursuit_ui.h"
#include "engine/assets/prefab.h"
#include "engine/log/debug.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/collision.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/reflect/fields.h"
#include "engine/runtime/world.h"
#include "engine/widgets/image.h"
#include "online/profile.h"
#include "online/profile_holder.h"

void CarHealth::Describe(engine::Fields& f) {
  f("maxHealth", maxHealth);
  f("currentHealth", currentHealth);
  f("profileHolder", profileHolder);
  f("collisionLayers", collisionLayers);
  f("myRigidbody", myRigidbody);
  f("smokePrefab", smokePrefab);
  f("smokePlace", smokePlace);
  f("ui", ui);
}

void CarHealth::Awake() {
  if (Profile* profile = gameObject().GetComponentInChildren<Profile>(true))
    profileHolder.Reset(profile->GetHolder(true, false));
  myRigidbody.Reset(GetComponent<engine::Rigidbody>());
  engine::Transform& own = transform();
  for (int i = 0; i < own.ChildCount(); ++i) {
    engine::Transform* child = own.GetChild(i);
    if (child && child->gameObject().CompareTag(SMOKE_PLACE_TAG)) {
      smokePlace.Reset(child);
      break;
    }
  }
}

void CarHealth::OnDisable() { engine::Destroy(*this); }

int CarHealth::HitDamage(float relativeSpeed, float otherMass, float ownMass) {
  // The negated comparisons also catch NaN, which gives 0 here. A zero own mass stops here too,
  // before the division.
  if (!(relativeSpeed > MIN_DAMAGE_SPEED) || !(ownMass > 0)) return 0;
  // Between equal masses 5 m/s gives 5 * 20 = 100 points; a body of half the car's mass gives 50.
  const double damage = static_cast<double>(relativeSpeed) * DAMAGE_PER_SPEED * otherMass / ownMass;
  // A huge or non-finite hit is the largest damage, never an undefined cast.
  if (!(damage < static_cast<double>(std::numeric_limits<int>::max()))) return std::numeric_limits<int>::max();
  // The cast drops the fraction: 2 m/s from a mass of 10 against 1000 gives 0.4, so no damage.
  return damage > 0 ? static_cast<int>(damage) : 0;
}

void CarHealth::OnCollisionEnter(const engine::Collision& collision) {
  if (isDestroyed_ || !damageEnabled_) return;
  engine::Collider* other = collision.collider();
  if (!other || !collisionLayers.Contains(other->gameObject().Layer())) return;
  engine::Rigidbody* otherBody = collision.rigidbody();
  // A collider without a rigidbody has no mass to rate the hit by, so it does no damage.
  if (!otherBody || !myRigidbody) return;
  const int damage = HitDamage(collision.relativeVelocity().magnitude(), otherBody->mass, myRigidbody->mass);
  if (damage > 0) Damage(damage);
}

void CarHealth::Init(int health, engine::LayerMask collision, engine::Prefab* effect, OutlawPursuitUI* screen) {
  // Clearing the flag lets a later wreck raise the event again. The damage switch is left as it
  // was.
  isDestroyed_ = false;
  maxHealth = currentHealth = health;
  collisionLayers = collision;
  smokePrefab = effect;
  ui.Reset(screen);
  UpdateHealthBar();
}

void CarHealth::Damage(int damage) {
  // Saturating: a long run of hits never wraps the health around to full.
  const long long next = static_cast<long long>(currentHealth) - damage;
  currentHealth = next < std::numeric_limits<int>::min() ? std::numeric_limits<int>::min() : static_cast<int>(next);
  engine::Debug::Log("Car health {0} of {1}", currentHealth, maxHealth);
  UpdateHealthBar();
  // Exactly zero is not yet a wreck: at 100 points a hit of 100 leaves 0, and a further hit of 1
  // wrecks the car.
  if (currentHealth >= 0 || isDestroyed_) return;
  // Set before the event, so a listener that causes more damage cannot raise it a second time.
  isDestroyed_ = true;
  onCarDestroy.Raise();
  if (smokePlace && smokePrefab)
    PrefabPool::InstantiatePooledObj(smokePrefab, smokePlace->Position(), smokePlace->Rotation(), smokePlace.Get());
}

void CarHealth::DisableProfile() {
  if (profileHolder) profileHolder->gameObject().SetActive(false);
}

void CarHealth::UpdateHealthBar() {
  // No health to fill: an empty bar, not a division by zero.
  const float part = maxHealth != 0 ? static_cast<float>(currentHealth) / static_cast<float>(maxHealth) : 0.0f;
  if (profileHolder && profileHolder->healthImage) profileHolder->healthImage->SetFillAmount(part);
  if (ui) ui->SetHealth(part);
}
