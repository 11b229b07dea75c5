#pragma once
// What a room talks to: one actor's end of the connection (the game's client or a test peer).
#include <cstdint>
#include <vector>

namespace engine::net {

class LoopbackRoom;

class RoomMember {
 public:
  virtual ~RoomMember() = default;
  /// A call's bytes from actor `sender`, exactly as sent; the member checks them.
  virtual void Deliver(int sender, const std::vector<std::uint8_t>& bytes) = 0;
  /// The room went away; the member is no longer in it.
  virtual void RoomClosed() = 0;

 protected:
  /// Leaves any room first, then joins `room` as a new actor.
  void JoinRoom(LoopbackRoom& room);
  /// Leaves the room (nothing when in none).
  void LeaveRoom();
  /// Forgets the room without telling it (it has closed).
  void ForgetRoom() {
    room_ = nullptr;
    actor_ = 0;
  }

  LoopbackRoom* room_ = nullptr;
  int actor_ = 0;
};

}  // namespace engine::net
