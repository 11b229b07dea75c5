#pragma once
// A second actor in a loopback room that a test steers: it records every call it receives in
// order (the buffered ones the room replays when it joins included), sends calls of its own,
// and can send raw bytes to see how the other side copes with them.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/net/room_member.h"
#include "engine/net/rpc_value.h"

namespace engine::net {

class LoopbackRoom;

/// One call as the peer received it.
struct ReceivedCall {
  int sender = 0;
  int viewID = 0;
  std::string method;
  std::vector<RpcValue> args;
};

class ScriptedPeer : public RoomMember {
 public:
  /// Joins the room at once; make it later to join late.
  explicit ScriptedPeer(LoopbackRoom& room);
  ScriptedPeer(const ScriptedPeer&) = delete;
  ScriptedPeer& operator=(const ScriptedPeer&) = delete;
  ~ScriptedPeer() override;

  /// 0 once it has left.
  int ActorNumber() const { return actor_; }
  bool InRoom() const { return room_ != nullptr; }
  void Leave();

  /// Every call received, in order.
  const std::vector<ReceivedCall>& Calls() const { return calls_; }
  /// The calls of one method, in order.
  std::vector<ReceivedCall> CallsOf(const std::string& method) const;
  void ClearCalls() { calls_.clear(); }
  /// Received bytes that did not decode (logged).
  int BadCount() const { return bad_; }

  /// Sends a well-formed call to a view.
  void Send(int viewID, const std::string& method, RpcTarget target, std::vector<RpcValue> args);
  /// Sends any bytes as a call.
  void SendBytes(const std::vector<std::uint8_t>& bytes, RpcTarget target);

  void Deliver(int sender, const std::vector<std::uint8_t>& bytes) override;
  void RoomClosed() override;

 private:
  std::vector<ReceivedCall> calls_;
  int bad_ = 0;
};

}  // namespace engine::net
