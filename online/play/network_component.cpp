/*
 * Ties a component to the network view above it and answers whether this copy is a puppet and
 * whether a tick may be applied. Connection and ownership are looked up on each call, so a change
 * of room or owner takes effect at once.
 */
#include "online/play/network_component.h"

#include <cmath>
#include <variant>

#include "engine/net/room_client.h"
#include "engine/object/game_object.h"
#include "engine/runtime/world.h"

namespace {
bool Sound(float v) { return std::isfinite(v) && std::fabs(v) <= NetworkComponent::WORLD_LIMIT; }
}  // namespace

engine::net::NetworkView* NetworkComponent::Attach(engine::Component& component) {
  auto* view = component.GetComponentInParent<engine::net::NetworkView>();
  if (view) view->AddObserved(component);
  return view;
}

void NetworkComponent::Awake() { attachedTo.Reset(Attach(*this)); }

bool NetworkComponent::Connected() {
  const auto* client = engine::World::Current().FindSystem<engine::net::RoomClient>();
  return client && client->IsConnected() && client->InRoom();
}

// A component without a view is never a puppet, and neither is any copy outside a room.
bool NetworkComponent::IsPuppet() const { return attachedTo && Connected() && !attachedTo->IsMine(); }

// Checks the whole tick, not just the caller's block, so one bad number makes every part that asks
// refuse it. Integers and booleans pass unchecked.
bool NetworkComponent::IsSoundTick(const engine::net::NetworkStream& stream) {
  for (const engine::net::RpcValue& value : stream.Values()) {
    bool ok = true;
    if (const float* f = std::get_if<float>(&value)) {
      ok = Sound(*f);
    } else if (const engine::Vector3* v = std::get_if<engine::Vector3>(&value)) {
      ok = Sound(v->x) && Sound(v->y) && Sound(v->z);
    } else if (const engine::Quaternion* q = std::get_if<engine::Quaternion>(&value)) {
      ok = Sound(q->x) && Sound(q->y) && Sound(q->z) && Sound(q->w);
    }
    if (!ok) return false;
  }
  return true;
}
