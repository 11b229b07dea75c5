/*
 * Forwards each static call to the RoomClient system of whichever world is current and keeps no
 * state itself, so changing the current world changes the client it acts on.
 */
#include "engine/net/network.h"

#include "engine/net/room_client.h"
#include "engine/runtime/world.h"

namespace engine::net {
RoomClient& Network::Client() { return World::Current().GetSystem<RoomClient>(); }

bool Network::IsConnected() { return Client().IsConnected(); }
void Network::Disconnect() { Client().Disconnect(); }
int Network::LocalActorNumber() { return Client().LocalActorNumber(); }
bool Network::IsMasterClient() { return Client().IsMasterClient(); }
void Network::ConnectLoopback(LoopbackRoom& room) { Client().Connect(room); }

}  // namespace engine::net
