/*
 * Looks for a collider of any kind before adding one, so a point that already has a box keeps its
 * shape and gets no sphere.
 */
#include "city/city_life_point.h"

#include "engine/object/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/sphere_collider.h"

void CityLifePoint::Awake() {
  engine::Collider* collider = GetComponent<engine::Collider>();
  if (!collider) {
    auto& sphere = gameObject().AddComponent<engine::SphereCollider>();
    sphere.radius = DEFAULT_RADIUS;
    collider = &sphere;
  }
  collider->isTrigger = true;
  collider->SettingsChanged();  // one that joined earlier and settled reads it again
}
