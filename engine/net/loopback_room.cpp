/*
 * Thin queries that pass the room's fixed name to the server core, which the constructor must open
 * it on first.
 */
#include "engine/net/loopback_room.h"

namespace engine::net {

LoopbackRoom::LoopbackRoom() { server_.Core().OpenRoom(name_); }

int LoopbackRoom::MasterClient() const { return server_.Core().RoomMaster(name_); }

std::vector<int> LoopbackRoom::Actors() const { return server_.Core().RoomActors(name_); }

std::size_t LoopbackRoom::BufferedCount() const { return server_.Core().KeptCount(name_); }

}  // namespace engine::net
