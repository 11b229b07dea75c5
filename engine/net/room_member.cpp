#include "engine/net/room_member.h"

#include "engine/net/loopback_room.h"

namespace engine::net {

void RoomMember::JoinRoom(LoopbackRoom& room) {
  LeaveRoom();
  room_ = &room;
  actor_ = room.Join(*this);
}

void RoomMember::LeaveRoom() {
  if (!room_) return;
  // Forget the room before leaving it: the room may call back while the member goes.
  LoopbackRoom* room = room_;
  const int actor = actor_;
  ForgetRoom();
  room->Leave(actor);
}

}  // namespace engine::net
