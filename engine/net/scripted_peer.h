#pragma once
// A raw client of an in-process server that a test steers: it joins a loopback room at once,
// records every call it receives in order (the kept ones the room replays when it joins
// included), sends calls and ticks of its own, and can send any bytes to see how the server
// copes with them.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/net/client_transport.h"
#include "engine/net/net_message.h"
#include "engine/net/rpc_value.h"

namespace engine::net {

class InProcessServer;
class LoopbackRoom;

/// One call as the peer received it (ticks come as NetworkView::kSerializeMethod).
struct ReceivedCall {
  int sender = 0;
  int viewID = 0;
  std::string method;
  std::vector<RpcValue> args;
};

class ScriptedPeer {
 public:
  /// Joins the room at once; make it later to join late.
  explicit ScriptedPeer(LoopbackRoom& room, const std::string& version = "1.0");
  /// Only connects (no room): for handshakes and hostile openings.
  ScriptedPeer(InProcessServer& server, const std::string& version, const std::string& ticket = "");
  /// Over any link (ENet to a drivo-rooms): says hello and joins `room` when one is named; the
  /// answers come as the link is polled.
  ScriptedPeer(std::unique_ptr<ClientTransport> link, const std::string& version, const std::string& room);
  ScriptedPeer(const ScriptedPeer&) = delete;
  ScriptedPeer& operator=(const ScriptedPeer&) = delete;
  ~ScriptedPeer();

  /// 0 outside a room.
  int ActorNumber() const { return actor_; }
  bool InRoom() const { return actor_ != 0; }
  /// Whether the server still holds the link.
  bool Connected() const { return link_ != nullptr; }
  void Leave();

  /// Every call received, in order (taking what arrived first).
  const std::vector<ReceivedCall>& Calls() {
    Poll();
    return calls_;
  }
  /// The calls of one method, in order.
  std::vector<ReceivedCall> CallsOf(const std::string& method);
  void ClearCalls() {
    Poll();
    calls_.clear();
    messages_.clear();
  }
  /// Every message received, in order.
  const std::vector<NetMessage>& Messages() {
    Poll();
    return messages_;
  }
  /// Received bytes that did not decode (logged).
  int BadCount() const { return bad_; }

  /// Sends a well-formed call to a view (`targetActor` for RpcTarget::Player); a tick when the
  /// method is NetworkView::kSerializeMethod.
  void Send(int viewID, const std::string& method, RpcTarget target, std::vector<RpcValue> args, int targetActor = 0);
  /// Sends a message.
  void Send(const NetMessage& message, bool reliable = true);
  /// Sends any bytes.
  void SendBytes(const std::vector<std::uint8_t>& bytes, bool reliable = true);
  /// Takes what arrived (sending does this too).
  void Poll();

 private:
  void Take(const std::vector<std::uint8_t>& bytes);
  std::unique_ptr<ClientTransport> link_;
  int actor_ = 0;
  std::vector<ReceivedCall> calls_;
  std::vector<NetMessage> messages_;
  int bad_ = 0;
};

}  // namespace engine::net
