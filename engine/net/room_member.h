#pragma once
// What a room talks to: one actor's end of the connection (the game's client or a test peer).
#include <cstdint>
#include <vector>

namespace engine::net {

class RoomMember {
 public:
  virtual ~RoomMember() = default;
  /// A call's bytes from actor `sender`, exactly as sent; the member checks them.
  virtual void Deliver(int sender, const std::vector<std::uint8_t>& bytes) = 0;
  /// The room went away; the member is no longer in it.
  virtual void RoomClosed() = 0;
};

}  // namespace engine::net
