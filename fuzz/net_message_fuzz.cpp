// A message from a peer: any bytes decode or are refused without a crash, what decodes writes
// back to exactly the same bytes, and, sent by a raw client to the room server core, they change
// nothing they must not: the room keeps its two players and its master, and a client world in
// the room runs a car view's handler only for a relayed call whose method, argument count and
// types fit.
#include "engine/net/loopback_room.h"
#include "engine/net/net_message.h"
#include "engine/net/network.h"
#include "engine/net/network_view.h"
#include "engine/net/scripted_peer.h"
#include "engine/object/game_object.h"
#include "engine/runtime/world.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using drivo::fuzz::Check;
  using namespace engine::net;
  drivo::fuzz::SetUp();
  const std::vector<std::uint8_t> bytes(data, data + size);
  std::optional<NetMessage> message = DecodeNetMessage(bytes);
  if (message) {
    const std::vector<std::uint8_t> written = EncodeNetMessage(*message);
    Check(written == bytes, "a decoded message writes back the same bytes");
  }

  LoopbackRoom room;
  engine::World world;
  Network::ConnectLoopback(room);
  ScriptedPeer peer(room);
  NetworkView& view = engine::GameObject::Create("Car")->AddComponent<NetworkView>();
  view.viewID = message && message->op == Op::Rpc ? message->Int(0) : 7;
  int ran = 0;
  view.RegisterRpc<bool>("RightBlinker", [&](bool) { ++ran; });
  view.RegisterRpc<const std::vector<float>&>("NexuDamageLoad", [&](const std::vector<float>&) { ++ran; });
  view.RegisterRpc<std::string, std::int32_t>("Chat", [&](std::string, std::int32_t) { ++ran; });
  view.RegisterRpc<bool, std::int32_t, float, const std::string&, engine::Vector3>(
      "Mixed", [&](bool, std::int32_t, float, const std::string&, engine::Vector3) { ++ran; });
  peer.SendBytes(bytes);
  world.Step();

  bool fits = false;
  if (message && message->op == Op::Rpc && message->Int(0) != 0) {
    const auto target = message->Int(2);
    const bool reaches = target == static_cast<int>(RpcTarget::Others) || target == static_cast<int>(RpcTarget::All) ||
                         target == static_cast<int>(RpcTarget::AllBuffered) ||
                         target == static_cast<int>(RpcTarget::OthersBuffered) ||
                         target == static_cast<int>(RpcTarget::MasterClient) ||
                         (target == static_cast<int>(RpcTarget::Player) && message->Int(3) == Network::LocalActorNumber());
    const std::vector<std::pair<const char*, std::vector<RpcType>>> signatures = {
        {"RightBlinker", {RpcType::Bool}},
        {"NexuDamageLoad", {RpcType::FloatArray}},
        {"Chat", {RpcType::String, RpcType::Int}},
        {"Mixed", {RpcType::Bool, RpcType::Int, RpcType::Float, RpcType::String, RpcType::Vector3}}};
    for (const auto& [name, types] : signatures) {
      if (!reaches || message->Text(1) != name || message->Args(4).size() != types.size()) continue;
      fits = true;
      for (std::size_t i = 0; i < types.size(); ++i) fits = fits && TypeOf(message->Args(4)[i]) == types[i];
    }
  }
  Check(ran == (fits ? 1 : 0), "a call runs its handler exactly when it fits");
  // The client joined first and stays the master unless the master itself hands the role on.
  Check(room.MasterClient() == Network::LocalActorNumber(), "a peer's bytes never take the master's role");
  Check(Network::IsConnected(), "a peer's bytes never end another client's connection");
  return 0;
}
