/*
 * Checks that simulated link conditions affect streamed ticks while a reliable call still arrives
 * exactly once. Each case builds its own room and world, sends from a scripted peer, then advances
 * a hand-driven clock and counts what reached the world's copy of the object.
 */
#include "engine/net/in_process_server.h"

#include <gtest/gtest.h>

#include "engine/net/loopback_room.h"
#include "engine/net/network.h"
#include "engine/net/network_view.h"
#include "engine/net/room_callback_behaviour.h"
#include "engine/net/scripted_peer.h"
#include "engine/object/game_object.h"
#include "engine/runtime/world.h"

namespace engine::net {
namespace {

// A component that hears the room while enabled.
class JoinWatcher : public RoomCallbackBehaviour {
 public:
  void OnJoinedRoom() override { ++joined; }
  int joined = 0;
};

// Counts the ticks that reach its copy.
class TickCounter : public Behaviour, public NetworkObserved {
 public:
  void OnNexoSerializeView(NetworkStream& stream) override {
    std::int32_t n = 0;
    // Counts only ticks that were received and held a value, not calls made to write the stream.
    if (stream.IsReading() && stream.ReceiveNext(n)) ++ticks;
  }
  int ticks = 0;
};

// A peer streams 20 ticks and sends one reliable call through links that misbehave as asked;
// the clock is the test's.
TEST(InProcessServerTest, LinksDelayAndMangleTicksButNeverTheReliableChannel) {
  struct Case {
    const char* name;
    LinkConditions conditions;
    int ticksMin, ticksMax;
  };
  // Conditions apply on both legs. Doubling gives 20 * 2 * 2 = 80 ticks; with half lost a tick
  // survives both legs one time in four, about 5 of 20, so the bounds are wide.
  const Case cases[] = {
      {"clean", {}, 20, 20},
      {"all lost", {.loss = 1}, 0, 0},
      {"all doubled on both legs", {.duplication = 1}, 80, 80},
      {"reordered", {.reorder = 0.5}, 20, 20},
      {"half lost", {.loss = 0.5}, 3, 17},
      {"late", {.latency = 0.25}, 20, 20},
  };
  for (const Case& c : cases) {
    double now = 0;
    LoopbackRoom room;
    room.Server().SetClock([&] { return now; });
    World world;
    ScriptedPeer peer(room);
    JoinWatcher& watcher = GameObject::Create("Watcher")->AddComponent<JoinWatcher>();
    Network::ConnectLoopback(room);
    EXPECT_EQ(watcher.joined, 1) << c.name;
    GameObject* car = GameObject::Create("Car");
    NetworkView& view = car->AddComponent<NetworkView>();
    TickCounter& counter = car->AddComponent<TickCounter>();
    // Must match the id the peer sends to below.
    view.viewID = 5;
    view.SetOwner(peer.ActorNumber());
    view.AddObserved(counter);
    int calls = 0;
    view.RegisterRpc<bool>("Lights", [&](bool) { ++calls; });

    // Set only after joining, so the connection and the join run over an undisturbed link.
    room.Server().SetConditions(c.conditions);
    for (int i = 0; i < 20; ++i) peer.Send(5, NetworkView::kSerializeMethod, RpcTarget::Others, {std::int32_t{i}});
    peer.Send(5, "Lights", RpcTarget::Others, {true});
    now += c.conditions.latency / 2;
    world.Step();
    if (c.conditions.latency > 0) {
      EXPECT_EQ(calls + counter.ticks, 0) << c.name << ": nothing before the delay";
    }
    // Each leg (peer to server, server to client) takes the delay.
    for (int i = 0; i < 3; ++i) {
      // With a latency of 0.25 the clock goes 0.125, 0.375, 0.625: the server gets the messages at
      // 0.375, and what it relays then is due at 0.625. The third step is slack.
      now += c.conditions.latency;
      world.Step();
    }
    EXPECT_EQ(calls, 1) << c.name;
    EXPECT_GE(counter.ticks, c.ticksMin) << c.name;
    EXPECT_LE(counter.ticks, c.ticksMax) << c.name;
    Network::Disconnect();
  }
}

}  // namespace
}  // namespace engine::net
