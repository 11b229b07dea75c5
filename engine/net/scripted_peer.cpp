#include "engine/net/scripted_peer.h"

#include "engine/log/debug.h"
#include "engine/net/loopback_room.h"
#include "engine/net/rpc_message.h"

namespace engine::net {

ScriptedPeer::ScriptedPeer(LoopbackRoom& room) { JoinRoom(room); }

ScriptedPeer::~ScriptedPeer() { Leave(); }

void ScriptedPeer::Leave() { LeaveRoom(); }

std::vector<ReceivedCall> ScriptedPeer::CallsOf(const std::string& method) const {
  std::vector<ReceivedCall> out;
  for (const ReceivedCall& call : calls_)
    if (call.method == method) out.push_back(call);
  return out;
}

void ScriptedPeer::Send(int viewID, const std::string& method, RpcTarget target, std::vector<RpcValue> args) {
  std::string error;
  std::vector<std::uint8_t> bytes = EncodeRpcMessage({viewID, method, std::move(args)}, &error);
  if (bytes.empty()) {
    Debug::LogWarning("Scripted peer could not send '{}': {}", method, error);
    return;
  }
  SendBytes(bytes, target);
}

void ScriptedPeer::SendBytes(const std::vector<std::uint8_t>& bytes, RpcTarget target) {
  if (room_) room_->Send(actor_, target, bytes);
}

void ScriptedPeer::Deliver(int sender, const std::vector<std::uint8_t>& bytes) {
  std::string error;
  std::optional<RpcMessage> message = DecodeRpcMessage(bytes, &error);
  if (!message) {
    ++bad_;
    Debug::LogWarning("Scripted peer dropped a remote call from actor {}: {}", sender, error);
    return;
  }
  calls_.push_back({sender, message->viewID, std::move(message->method), std::move(message->args)});
}

void ScriptedPeer::RoomClosed() { ForgetRoom(); }

}  // namespace engine::net
