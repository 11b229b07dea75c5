/*
 * Drives one client link by hand: it sends messages, then polls and records what came back. The
 * constructors say Hello first and may then ask to join a room. Outgoing messages pass through
 * SendBytes, which polls right after sending, and Poll hands each received message to Take, which
 * updates the actor number and the call and message records. A null link_ means the peer is
 * disconnected, and sending or polling then does nothing.
 */
#include "engine/net/scripted_peer.h"

#include "engine/log/debug.h"
#include "engine/net/loopback_room.h"
#include "engine/net/network_view.h"

namespace engine::net {

ScriptedPeer::ScriptedPeer(InProcessServer& server, const std::string& version, const std::string& ticket)
    : link_(server.Connect()) {
  Send(NetMessage(Op::Hello, {version, std::string("Peer"), std::string(), ticket, -1}));
}

// An empty room name stops after Hello, leaving the peer outside a room.
ScriptedPeer::ScriptedPeer(std::unique_ptr<ClientTransport> link, const std::string& version, const std::string& room)
    : link_(std::move(link)) {
  Send(NetMessage(Op::Hello, {version, std::string("Peer"), std::string(), std::string(), -1}));
  if (!room.empty()) Send(NetMessage(Op::JoinRoom, {room, std::string()}));
}

ScriptedPeer::ScriptedPeer(LoopbackRoom& room, const std::string& version) : ScriptedPeer(room.Server(), version) {
  Send(NetMessage(Op::JoinRoom, {room.Name(), std::string()}));
}

ScriptedPeer::~ScriptedPeer() {
  if (link_) link_->Close();
}

// Closes the link without sending a leave message. Recorded calls and messages stay readable, and
// a second call is harmless.
void ScriptedPeer::Leave() {
  if (link_) link_->Close();
  link_.reset();
  actor_ = 0;
}

// Polls first so that calls already waiting on the link are included; the result is a copy.
std::vector<ReceivedCall> ScriptedPeer::CallsOf(const std::string& method) {
  Poll();
  std::vector<ReceivedCall> out;
  for (const ReceivedCall& call : calls_)
    if (call.method == method) out.push_back(call);
  return out;
}

void ScriptedPeer::Send(int viewID, const std::string& method, RpcTarget target, std::vector<RpcValue> args, int targetActor) {
  // Serialized state goes out as an unreliable Tick, which carries neither target nor targetActor.
  if (method == NetworkView::kSerializeMethod) return Send(NetMessage(Op::Tick, {viewID, std::move(args)}), false);
  Send(NetMessage(Op::Rpc, {viewID, method, static_cast<std::int32_t>(target), targetActor, std::move(args)}));
}

void ScriptedPeer::Send(const NetMessage& message, bool reliable) {
  std::string error;
  std::vector<std::uint8_t> bytes = EncodeNetMessage(message, &error);
  if (bytes.empty()) {
    Debug::LogWarning("Scripted peer could not send {}: {}", OpName(message.op), error);
    return;
  }
  SendBytes(bytes, reliable);
}

void ScriptedPeer::SendBytes(const std::vector<std::uint8_t>& bytes, bool reliable) {
  if (!link_) return;
  link_->Send(bytes, reliable);
  Poll();
}

void ScriptedPeer::Poll() {
  if (!link_) return;
  std::vector<LinkEvent> events;
  link_->Poll(events);
  for (const LinkEvent& e : events) {
    // Events after a close in the same batch are dropped, while messages before it have already
    // been taken.
    if (e.kind == LinkEvent::Kind::Closed) {
      link_.reset();
      actor_ = 0;
      return;
    }
    if (e.kind == LinkEvent::Kind::Message) Take(e.bytes);
  }
}

void ScriptedPeer::Take(const std::vector<std::uint8_t>& bytes) {
  std::string error;
  std::optional<NetMessage> m = DecodeNetMessage(bytes, &error);
  if (!m) {
    ++bad_;
    Debug::LogWarning("Scripted peer dropped a message: {}", error);
    return;
  }
  if (m->op == Op::Joined) actor_ = m->Int(0);
  if (m->op == Op::LeftRoom) actor_ = 0;
  if (m->op == Op::RpcFrom) calls_.push_back({m->Int(0), m->Int(1), m->Text(2), m->Args(3)});
  // Ticks are filed under the serialize method's name, so CallsOf finds them too. They carry no
  // method text, hence arguments at index 2 rather than 3.
  if (m->op == Op::TickFrom) calls_.push_back({m->Int(0), m->Int(1), NetworkView::kSerializeMethod, m->Args(2)});
  // Moved last, because the lines above still read from the message.
  messages_.push_back(std::move(*m));
}

}  // namespace engine::net
