/*
 * Each LateUpdate puts the rig on the player, turns it about the world's up axis and aims the
 * pivot.
 */
#include "driving/vexa_cinematic_camera.h"

#include "engine/object/transform.h"
#include "engine/reflect/fields.h"
#include "engine/runtime/time.h"

engine::Transform& Vexa_CinematicCamera::Mount() { return pivot ? *pivot : transform(); }

void Vexa_CinematicCamera::Describe(engine::Fields& f) {
  Behaviour::Describe(f);
  f("pivot", pivot);
  f("targetFOV", targetFOV);
  f("turnSpeed", turnSpeed);
}

void Vexa_CinematicCamera::LateUpdate() {
  if (!player) return;
  transform().SetPosition(player->Position());
  transform().Rotate(engine::Vector3::up, turnSpeed * engine::Time::deltaTime(), engine::Space::World);
  // Aimed last, because moving and turning the rig carries along a pivot parented to it.
  if (pivot) pivot->LookAt(player->Position());
}
