/*
 * Finds a place for the player's car with physics queries on the spawn points. The constructor
 * puts a NetworkTrigger on each point that is set; GetPlayerCarSpawn then asks the triggers in
 * turn, from an index based on the actor number, and takes the first that reports no overlap.
 */
#include "online/online_free_ride_spawner.h"

#include "core/i_transform_points.h"
#include "engine/net/room_client.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/reflect/fields.h"
#include "online/drivo_network.h"

namespace TZ::Online {

void NetworkTrigger::Describe(engine::Fields& f) {
  ColliderTrigger::Describe(f);
  f("mask", mask);
}

bool NetworkTrigger::ForceCheck() const {
  const engine::Transform& point = transform();
  auto* box = GetComponent<engine::BoxCollider>();
  const engine::Vector3 center = box ? box->center : engine::Vector3::zero;
  // Without a box collider the unit size gives a half size of 0.5 on each axis.
  const engine::Vector3 size = box ? box->size : engine::Vector3::one;
  return engine::Physics::OverlapBox(point.Position() + center, size * 0.5f, point.Rotation(), mask.value,
                                     engine::QueryTriggerInteraction::Ignore)
      .empty();
}

OnlineFreeRideSpawner::OnlineFreeRideSpawner(ITransformPoints* spawn_, engine::LayerMask spawnCollision) : spawn(spawn_) {
  if (!spawn) return;
  for (const engine::Ref<engine::Transform>& point : spawn->Get()) {
    if (!point) continue;
    engine::GameObject& go = point->gameObject();
    // A box already on the point keeps its own centre and size.
    if (!go.GetComponent<engine::BoxCollider>()) go.AddComponent<engine::BoxCollider>();
    NetworkTrigger& trigger = go.AddComponent<NetworkTrigger>();
    trigger.mask = spawnCollision;
    triggers.emplace_back(&trigger);
  }
}

engine::Transform* OnlineFreeRideSpawner::GetPlayerCarSpawn() {
  // Players who join in the same moment cannot see each other's cars yet: each starts its search
  // at its own actor's point, so they never pick the same free point.
  const int actor = DrivoNetwork::Client().LocalActorNumber();
  const std::size_t count = triggers.size();
  // Actor 3 with 4 points starts at index 2 and goes on with 3, 0, 1; actor 6 starts at 1. Testing
  // count first avoids a modulo by zero.
  const std::size_t first = actor > 0 && count > 0 ? static_cast<std::size_t>(actor - 1) % count : 0;
  for (std::size_t i = 0; i < count; ++i)
    if (const engine::Ref<NetworkTrigger>& trigger = triggers[(first + i) % count]; trigger && trigger->ForceCheck())
      return &trigger->transform();
  // Reached when no point is free: the first point is used although blocked, and null means there
  // is no first trigger.
  return triggers.empty() || !triggers.front() ? nullptr : &triggers.front()->transform();
}

int OnlineFreeRideSpawner::SpawnAmount() const { return spawn ? spawn->Count() : 0; }

}  // namespace TZ::Online
