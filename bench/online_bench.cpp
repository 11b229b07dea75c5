// The online car sync's cost: one client frame with its own car and seven puppets that scripted
// owners feed ten ticks a second; and a loopback room of eight client worlds, each owning one car
// and seeing the other seven, over one simulated second, with the bytes a player sends a second
// (its car's encoded tick at the view's tick rate).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "driving/vexa_car_controller_v3.h"
#include "engine/audio/audio_source.h"
#include "engine/net/loopback_room.h"
#include "engine/net/net_message.h"
#include "engine/net/network.h"
#include "engine/net/network_view.h"
#include "engine/net/room_client.h"
#include "engine/net/scripted_peer.h"
#include "engine/object/game_object.h"
#include "engine/physics/rigidbody.h"
#include "engine/runtime/world.h"
#include "online/play/network_audio_source.h"
#include "online/play/network_car_controller.h"
#include "online/play/network_condition_manager.h"
#include "online/play/network_wheels.h"

namespace {

constexpr int kPlayers = 8;

// A car copy with the sync parts in stream order; `owner` 0 is the local player.
engine::net::NetworkView& Car(int viewID, int owner) {
  engine::GameObject* car = engine::GameObject::Create("Car");
  auto& view = car->AddComponent<engine::net::NetworkView>();
  view.viewID = viewID;
  view.SetOwner(owner ? owner : engine::net::Network::LocalActorNumber());
  car->AddComponent<engine::Rigidbody>().useGravity = false;
  car->AddComponent<Vexa_CarControllerV3>().SetEnabled(false);
  car->AddComponent<NetworkCarController>();
  car->AddComponent<NetworkWheels>();
  engine::GameObject* sound = engine::GameObject::Create("Engine");
  sound->transform().SetParent(&car->transform(), false);
  sound->AddComponent<engine::AudioSource>();
  sound->AddComponent<NetworkAudioSource>();
  car->AddComponent<NetworkConditionManager>();
  return view;
}

std::vector<engine::net::RpcValue> TickAt(float x) {
  const engine::Quaternion id = engine::Quaternion::identity;
  return {engine::Vector3(x, 0, 0), id, engine::Vector3(12, 0, 0), 0.4f, id, id, id, id, 0.1f, 0.1f, std::int32_t{3}, true, 0.8f, 1.1f};
}

void BM_ClientFrameWithSevenPuppets(benchmark::State& state) {
  engine::net::LoopbackRoom room;
  std::vector<std::unique_ptr<engine::net::ScriptedPeer>> owners;
  for (int i = 0; i < kPlayers - 1; ++i) owners.push_back(std::make_unique<engine::net::ScriptedPeer>(room));
  engine::World world;
  engine::net::Network::ConnectLoopback(room);
  Car(100, 0);
  for (int i = 0; i < kPlayers - 1; ++i) Car(200 + i, owners[static_cast<std::size_t>(i)]->ActorNumber());
  world.StepFrames(2);
  int frame = 0;
  float x = 0;
  for (auto _ : state) {
    // Ten ticks a second at sixty frames.
    if (frame++ % 6 == 0) {
      x += 1.2f;
      for (int i = 0; i < kPlayers - 1; ++i)
        owners[static_cast<std::size_t>(i)]->Send(200 + i, engine::net::NetworkView::kSerializeMethod,
                                                  engine::net::RpcTarget::Others, TickAt(x + 10.0f * i));
    }
    world.Step();
    for (auto& owner : owners) owner->ClearCalls();
  }
}
BENCHMARK(BM_ClientFrameWithSevenPuppets)->Unit(benchmark::kMicrosecond);

void BM_LoopbackRoomOfEight(benchmark::State& state) {
  engine::net::LoopbackRoom room;
  std::vector<std::unique_ptr<engine::World>> worlds;
  for (int p = 0; p < kPlayers; ++p) {
    worlds.push_back(std::make_unique<engine::World>());
    engine::net::Network::ConnectLoopback(room);
  }
  engine::net::NetworkView* own = nullptr;
  for (int p = 0; p < kPlayers; ++p) {
    worlds[static_cast<std::size_t>(p)]->MakeCurrent();
    const std::vector<int> actors = room.Actors();
    for (int q = 0; q < kPlayers; ++q) {
      engine::net::NetworkView& view = Car(100 + q, q == p ? 0 : actors[static_cast<std::size_t>(q)]);
      if (p == 0 && q == 0) own = &view;
    }
  }
  for (auto _ : state)
    for (int f = 0; f < 60; ++f)
      for (auto& w : worlds) {
        w->MakeCurrent();
        w->Step();
      }
  worlds[0]->MakeCurrent();
  const engine::net::NetworkStream tick = own->WriteObserved();
  const std::size_t bytes =
      engine::net::EncodeNetMessage(engine::net::NetMessage(engine::net::Op::Tick, {own->viewID, tick.Values()})).size();
  const int rate = worlds[0]->GetSystem<engine::net::RoomClient>().serializationRate;
  state.counters["tick_bytes"] = static_cast<double>(bytes);
  state.counters["sent_bytes_per_player_s"] = static_cast<double>(bytes * static_cast<std::size_t>(rate));
  for (auto& w : worlds) {
    w->MakeCurrent();
    w.reset();
  }
}
BENCHMARK(BM_LoopbackRoomOfEight)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
