#pragma once
// One world's room client: its room and actor number, the network views of the world by view
// id, and the calls that arrived, which it checks and hands to their views at the start of the
// next frame (so a handler never runs inside the sender's own call).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/net/room_member.h"
#include "engine/net/rpc_value.h"
#include "engine/runtime/world_system.h"

namespace engine::net {

class LoopbackRoom;
class NetworkView;

class NetworkSystem : public WorldSystem, public RoomMember {
 public:
  explicit NetworkSystem(World& world) : world_(world) {}
  /// Leaves the room.
  ~NetworkSystem() override;

  /// Joins `room` as a new actor; an earlier room is left first.
  void Connect(LoopbackRoom& room);
  /// Leaves the room and forgets calls not yet handled.
  void Disconnect();
  bool IsConnected() const { return room_ != nullptr; }
  /// 0 offline.
  int LocalActorNumber() const { return actor_; }
  bool IsMasterClient() const;
  /// The room's master client (0 offline).
  int MasterActor() const;

  /// Encodes a call on `view` and hands it to the room; nothing offline. A call the format
  /// refuses (a limit broken) is logged and not sent.
  void Send(const NetworkView& view, const std::string& method, RpcTarget target,
            const std::vector<RpcValue>& args);

  /// Views join and leave the world's table as they are made and freed.
  void AddView(NetworkView& view);
  void RemoveView(NetworkView& view);
  /// The view with that id, or null (the first one made when ids clash).
  NetworkView* FindView(int viewID) const;

  /// Hands the calls that arrived to their views.
  void BeginFrame() override;
  /// The network tick: every view this client owns sends its observed components' state to the
  /// other actors.
  void LateFrame(float deltaTime) override;
  void Deliver(int sender, const std::vector<std::uint8_t>& bytes) override;
  void RoomClosed() override;

 private:
  struct Incoming {
    int sender;
    std::vector<std::uint8_t> bytes;
  };
  void Handle(const Incoming& call);

  World& world_;
  std::vector<Incoming> inbox_;
  std::vector<NetworkView*> views_;
};

}  // namespace engine::net
