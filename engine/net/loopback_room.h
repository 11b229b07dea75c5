#pragma once
// An in-process room: actors join and leave, calls are relayed as bytes to their targets, the
// first actor is the master client (the lowest actor number left takes over when it goes), and
// buffered calls are kept and replayed, in order, to every actor that joins later. A leaving
// actor's buffered calls go with it.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/net/rpc_value.h"

namespace engine::net {

class RoomMember;

class LoopbackRoom {
 public:
  LoopbackRoom() = default;
  LoopbackRoom(const LoopbackRoom&) = delete;
  LoopbackRoom& operator=(const LoopbackRoom&) = delete;
  /// Tells every member that the room closed.
  ~LoopbackRoom();

  /// Joins a member as a new actor (numbers grow from 1) and delivers it the buffered calls.
  int Join(RoomMember& member);
  /// Removes the actor; nothing when it is not in the room.
  void Leave(int actor);
  /// Relays a call's bytes from `sender` to the target actors (an unknown sender is ignored).
  void Send(int sender, RpcTarget target, const std::vector<std::uint8_t>& bytes);

  /// The master client's actor number; 0 when the room is empty.
  int MasterClient() const;
  /// The actors in the room, in join order.
  std::vector<int> Actors() const;
  /// How many calls the room keeps for later joiners.
  std::size_t BufferedCount() const { return buffered_.size(); }

 private:
  struct Actor {
    int number;
    RoomMember* member;
  };
  struct Buffered {
    int sender;
    std::vector<std::uint8_t> bytes;
  };
  std::vector<Actor> actors_;
  std::vector<Buffered> buffered_;
  int nextActor_ = 1;
  int master_ = 0;
};

}  // namespace engine::net
