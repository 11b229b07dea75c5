// The room server at full size: 2,000 players in 250 rooms of 8, each sending 10 ticks and 1
// call a second. The core's cost of one relayed tick or call (in-process, no transport), the
// ENet server thread's share of a core over one second of that traffic from real ENet peers,
// and a random join that reserves a place on another server through Redis (a redis-server of
// its own on a spare port, nothing persisted).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <chrono>
#include <thread>

#include "apps/drivo-rooms/redis_room_directory.h"
#include "bench/thread_cpu_time.h"
#include "engine/net/enet_transport.h"
#include "engine/net/net_message.h"
#include "engine/net/room_server.h"

namespace {

using namespace engine::net;

constexpr int kRooms = 250;
constexpr int kPerRoom = 8;
constexpr int kPlayers = kRooms * kPerRoom;

std::vector<std::uint8_t> Bytes(const NetMessage& m) { return EncodeNetMessage(m); }

std::vector<std::uint8_t> Hello() { return Bytes(NetMessage(Op::Hello, {std::string("1.4"), std::string("P"), std::string(), std::string(), -1})); }
std::vector<std::uint8_t> JoinRoom(int room) { return Bytes(NetMessage(Op::JoinRoom, {"room-" + std::to_string(room), std::string()})); }
std::vector<std::uint8_t> Create(int room) {
  return Bytes(NetMessage(Op::CreateRoom, {"room-" + std::to_string(room), std::string("lobby"), std::int32_t{kPerRoom}, true, true, false,
                                           Properties{{"map", std::int32_t{3}}}, std::vector<RpcValue>{std::string("map")}}));
}
// A car's tick: position, rotation, speed and a few flags, as the cars stream them. A view of the
// scene's (whose copies check the owner) so that every tick is relayed whatever the join order.
std::vector<std::uint8_t> Tick(int actor) {
  return Bytes(NetMessage(Op::Tick, {actor + 10, std::vector<RpcValue>{engine::Vector3(1, 2, 3), engine::Quaternion(0, 0, 0, 1),
                                                                              engine::Vector3(4, 5, 6), 20.0f, std::int32_t{3}, true, false}}));
}
std::vector<std::uint8_t> Call() {
  return Bytes(NetMessage(Op::Rpc, {7, std::string("Lights"), static_cast<std::int32_t>(RpcTarget::Others), 0, std::vector<RpcValue>{true}}));
}

// A server core holding every player, its answers counted and dropped.
struct FullCore {
  FullCore() : core({.maxRooms = 500, .maxPlayers = 2000, .messageBudget = 1000000, .byteBudget = 1 << 30},
                    [this](int, std::span<const std::uint8_t> b, bool) { sent += b.size(); }) {
    for (int p = 1; p <= kPlayers; ++p) {
      core.PeerConnected(p);
      core.Received(p, Hello());
      const int room = (p - 1) / kPerRoom;
      core.Received(p, (p - 1) % kPerRoom == 0 ? Create(room) : JoinRoom(room));
    }
  }
  std::size_t sent = 0;
  RoomServer core;
};

void BM_CoreRelaysATick(benchmark::State& state) {
  FullCore full;
  const std::vector<std::uint8_t> tick = Tick(1);
  for (auto _ : state) full.core.Received(1, tick);
  state.counters["relayed"] = static_cast<double>(full.core.Stats().relayed);
  state.SetLabel("one tick from a player of a room of 8, to the 7 others");
}
BENCHMARK(BM_CoreRelaysATick);

void BM_CoreRelaysACall(benchmark::State& state) {
  FullCore full;
  const std::vector<std::uint8_t> call = Call();
  for (auto _ : state) full.core.Received(1, call);
  state.SetLabel("one call to the others of a room of 8");
}
BENCHMARK(BM_CoreRelaysACall);

// 2,000 ENet peers (from a few client hosts) join their rooms, then send one second of traffic;
// the server thread's CPU time over that second is its share of a core.
void BM_EnetServerThreadOverOneSecond(benchmark::State& state) {
  for (auto _ : state) {
    RoomServerOptions options;
    options.messageBudget = 1000;
    EnetServerHost server("127.0.0.1", 0, kPlayers + 16, options);
    std::atomic<bool> serving{true};
    std::atomic<bool> measuring{false};
    std::atomic<double> busy{0};
    std::thread thread([&] {
      double start = 0;
      bool was = false;
      while (serving) {
        server.Service(1);
        if (measuring && !was) start = ThreadCpuSeconds();
        if (!measuring && was) busy = ThreadCpuSeconds() - start;
        was = measuring;
      }
    });
    std::vector<std::unique_ptr<ClientTransport>> links;
    for (int p = 0; p < kPlayers; ++p) links.push_back(ConnectEnet("127.0.0.1", server.Port()));
    std::vector<LinkEvent> events;
    const auto pump = [&] {
      for (auto& link : links) {
        events.clear();
        link->Poll(events);
      }
    };
    const auto send = [&](int p, const std::vector<std::uint8_t>& b, bool reliable) { links[p]->Send(b, reliable); };
    // Handshakes, then the first of each room creates it and the others join.
    for (int p = 0; p < kPlayers; ++p) send(p, Hello(), true);
    for (int p = 0; p < kPlayers; p += kPerRoom) send(p, Create(p / kPerRoom), true);
    for (int i = 0; i < 3000 && server.Core().RoomCount() < kRooms; ++i, std::this_thread::sleep_for(std::chrono::milliseconds(2))) pump();
    for (int p = 0; p < kPlayers; ++p)
      if (p % kPerRoom != 0) send(p, JoinRoom(p / kPerRoom), true);
    for (int i = 0; i < 3000 && server.Core().PlayerCount() < kPlayers; ++i, std::this_thread::sleep_for(std::chrono::milliseconds(2)))
      pump();

    // One second: 10 rounds of a tick from everyone, and one call from everyone.
    measuring = true;
    const auto begin = std::chrono::steady_clock::now();
    for (int round = 0; round < 10; ++round) {
      for (int p = 0; p < kPlayers; ++p) send(p, Tick(p % kPerRoom + 1), false);
      if (round == 5)
        for (int p = 0; p < kPlayers; ++p) send(p, Call(), true);
      for (auto& link : links) link->Flush();
      while (std::chrono::steady_clock::now() - begin < std::chrono::milliseconds(100 * (round + 1))) {
        pump();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
      }
    }
    measuring = false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    serving = false;
    thread.join();
    state.counters["server_core_share"] = busy.load();
    state.counters["rooms"] = static_cast<double>(server.Core().RoomCount());
    state.counters["players"] = static_cast<double>(server.Core().PlayerCount());
    state.counters["relayed"] = static_cast<double>(server.Core().Stats().relayed);
    state.counters["dropped"] = static_cast<double>(server.Core().Stats().dropped);
  }
}
BENCHMARK(BM_EnetServerThreadOverOneSecond)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_DirectoryJoinElsewhere(benchmark::State& state) {
  const int port = 26379 + static_cast<int>(getpid() % 1000);
  const std::string start = "redis-server --port " + std::to_string(port) +
                            " --bind 127.0.0.1 --save '' --appendonly no --daemonize yes --loglevel warning --pidfile /tmp/drivo_bench_redis_" +
                            std::to_string(port) + ".pid";
  if (std::system(start.c_str()) != 0) {
    state.SkipWithError("redis-server did not start");
    return;
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  {
    drivo_rooms::RedisRoomDirectory other("127.0.0.1", port, "other", "127.0.0.1", 7001, 10, 1);
    drivo_rooms::RedisRoomDirectory here("127.0.0.1", port, "here", "127.0.0.1", 7002, 10, 1);
    RoomInfo room;
    room.name = "far-room";
    room.playerCount = 1;
    room.maxPlayers = 0;
    room.customProperties = {{"map", std::int32_t{3}}, {"key", std::string("free_ride")}, {"language", std::string("English")}};
    other.Publish("lobby", room, "1.4", {"map", "key", "language"}, false);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const Properties expected = room.customProperties;
    int found = 0;
    for (auto _ : state) {
      RoomDirectory::Remote remote;
      found += here.ReserveRandom("lobby", expected, 0, "1.4", remote) ? 1 : 0;
    }
    state.counters["found"] = benchmark::Counter(found, benchmark::Counter::kAvgIterations);
  }
  (void)std::system(("redis-cli -p " + std::to_string(port) + " shutdown nosave > /dev/null 2>&1").c_str());
}
BENCHMARK(BM_DirectoryJoinElsewhere)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
