#include "driving/vexa_fixed_camera.h"

#include "engine/object/transform.h"
#include "engine/reflect/fields.h"

void Vexa_FixedCamera::Describe(engine::Fields& f) {
  Behaviour::Describe(f);
  f("maxDistance", maxDistance);
  f("height", height);
}

void Vexa_FixedCamera::LateUpdate() {
  if (!canTrackNow || !player) return;
  const engine::Vector3 car = player->Position();
  if (engine::Vector3::Distance(transform().Position(), car) > maxDistance) {
    // Half the range ahead, so the car drives past the rig before it moves again.
    transform().SetPosition(car + player->Forward() * (maxDistance * 0.5f) + engine::Vector3::up * height);
  }
  transform().LookAt(car);
}
