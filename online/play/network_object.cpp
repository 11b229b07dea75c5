/*
 * Switches whole objects on or off according to the connection and to who owns the car. Awake
 * decides from the view's owner, while OnNexoInstantiate decides from the sender of the
 * instantiation.
 */
#include "online/play/network_object.h"

#include "engine/net/network_view.h"
#include "engine/net/room_client.h"
#include "engine/object/game_object.h"
#include "engine/runtime/world.h"
#include "online/play/network_component.h"

void NetworkObject::Describe(engine::Fields& f) {
  engine::Behaviour::Describe(f);
  // "type" names the component itself in scene files.
  f("objectType", type);
}

bool NetworkObject::ActiveAtCreation(ObjectType type, bool connected, bool hasView, bool mine) {
  switch (type) {
    case ObjectType::LocalOnly: return !connected;
    case ObjectType::NetworkOnly: return connected;
    case ObjectType::NetworkLocal: return connected && hasView && mine;
    case ObjectType::NetworkOpponent: return connected && hasView && !mine;
    // On another player's car in a room the first half holds, and without a room the second does.
    // In a room, a part with no view above it stays hidden.
    case ObjectType::NetworkSwap: return (connected && hasView && !mine) || !connected;
    case ObjectType::OnlySelf: return (connected && hasView && mine) || !connected;
  }
  return true;
}

void NetworkObject::Awake() {
  const auto* view = GetComponentInParent<engine::net::NetworkView>();
  gameObject().SetActive(ActiveAtCreation(type, NetworkComponent::Connected(), view != nullptr, view && view->IsMine()));
}

void NetworkObject::OnNexoInstantiate(const engine::net::InstantiationInfo& info) {
  const bool mine = info.sender == engine::World::Current().GetSystem<engine::net::RoomClient>().LocalActorNumber();
  // Only the two kinds that depend purely on ownership are decided again, and the rest keep their
  // state from Awake.
  if (type == ObjectType::NetworkLocal) gameObject().SetActive(mine);
  if (type == ObjectType::NetworkOpponent) gameObject().SetActive(!mine);
}
