// A remote call from a peer in a room: any bytes decode or are refused without a crash, what
// decodes writes back to exactly the same bytes, and, delivered to a client whose car view has
// handlers of every argument kind, a call runs its handler only when its method, argument count
// and types fit.
#include "engine/net/loopback_room.h"
#include "engine/net/network.h"
#include "engine/net/network_view.h"
#include "engine/net/rpc_message.h"
#include "engine/net/scripted_peer.h"
#include "engine/object/game_object.h"
#include "engine/runtime/world.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using drivo::fuzz::Check;
  using namespace engine::net;
  drivo::fuzz::SetUp();
  const std::vector<std::uint8_t> bytes(data, data + size);
  std::optional<RpcMessage> message = DecodeRpcMessage(bytes);
  if (message) {
    const std::vector<std::uint8_t> written = EncodeRpcMessage(*message);
    Check(written == bytes, "a decoded call writes back the same bytes");
  }

  LoopbackRoom room;
  engine::World world;
  ScriptedPeer peer(room);
  Network::ConnectLoopback(room);
  NetworkView& view = engine::GameObject::Create("Car")->AddComponent<NetworkView>();
  view.viewID = message ? message->viewID : 7;
  int ran = 0;
  view.RegisterRpc<bool>("RightBlinker", [&](bool) { ++ran; });
  view.RegisterRpc<const std::vector<float>&>("NexuDamageLoad", [&](const std::vector<float>&) { ++ran; });
  view.RegisterRpc<std::string, std::int32_t>("Chat", [&](std::string, std::int32_t) { ++ran; });
  view.RegisterRpc<bool, std::int32_t, float, const std::string&, std::vector<float>>(
      "Mixed", [&](bool, std::int32_t, float, const std::string&, std::vector<float>) { ++ran; });
  peer.SendBytes(bytes, RpcTarget::Others);
  world.Step();

  bool fits = false;
  if (message && message->viewID != 0) {
    const std::vector<std::pair<const char*, std::vector<RpcType>>> signatures = {
        {"RightBlinker", {RpcType::Bool}},
        {"NexuDamageLoad", {RpcType::FloatArray}},
        {"Chat", {RpcType::String, RpcType::Int}},
        {"Mixed", {RpcType::Bool, RpcType::Int, RpcType::Float, RpcType::String, RpcType::FloatArray}}};
    for (const auto& [name, types] : signatures) {
      if (message->method != name || message->args.size() != types.size()) continue;
      fits = true;
      for (std::size_t i = 0; i < types.size(); ++i) fits = fits && TypeOf(message->args[i]) == types[i];
    }
  }
  Check(ran == (fits ? 1 : 0), "a call runs its handler exactly when it fits");
  return 0;
}
