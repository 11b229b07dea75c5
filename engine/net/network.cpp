#include "engine/net/network.h"

#include "engine/net/network_system.h"
#include "engine/runtime/world.h"

namespace engine::net {
namespace {
NetworkSystem& Client() { return World::Current().GetSystem<NetworkSystem>(); }
}  // namespace

bool Network::IsConnected() { return Client().IsConnected(); }
void Network::Disconnect() { Client().Disconnect(); }
int Network::LocalActorNumber() { return Client().LocalActorNumber(); }
bool Network::IsMasterClient() { return Client().IsMasterClient(); }
void Network::ConnectLoopback(LoopbackRoom& room) { Client().Connect(room); }

}  // namespace engine::net
