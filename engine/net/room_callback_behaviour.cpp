/*
 * Subscribes the component to its own world's RoomClient on enable and unsubscribes on disable,
 * when the client may already be gone.
 */
#include "engine/net/room_callback_behaviour.h"

#include "engine/net/room_client.h"
#include "engine/object/game_object.h"
#include "engine/runtime/world.h"

namespace engine::net {

void RoomCallbackBehaviour::OnEnable() { gameObject().world().GetSystem<RoomClient>().AddCallbackTarget(*this); }

void RoomCallbackBehaviour::OnDisable() {
  if (auto* client = gameObject().world().FindSystem<RoomClient>()) client->RemoveCallbackTarget(*this);
}

}  // namespace engine::net
