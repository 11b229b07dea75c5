/*
 * Drives a network view and one observed component through world steps against an in-process room,
 * with a scripted peer as the other actor. One test sends: the world owns the view and the peer
 * records what arrives. The other receives: the peer owns the view and sends good, broken and
 * overlong streams, and the component's fields and the captured log show the outcome. What the
 * peer sends is checked only after the next world step.
 */
#include "engine/net/network_stream.h"

#include <gtest/gtest.h>

#include "engine/log/debug.h"
#include "engine/net/loopback_room.h"
#include "engine/net/network.h"
#include "engine/net/network_view.h"
#include "engine/net/scripted_peer.h"
#include "engine/object/behaviour.h"
#include "engine/object/game_object.h"
#include "engine/runtime/world.h"

namespace engine::net {
namespace {

constexpr int kCar = 9;

// An observed component with one value of each kind, written and read in that order.
class Gauge : public Behaviour, public NetworkObserved {
 public:
  float speed = 0;
  std::int32_t gear = 0;
  bool lights = false;
  void OnNexoSerializeView(NetworkStream& stream) override {
    if (stream.IsWriting()) {
      stream.SendNext(speed);
      stream.SendNext(gear);
      stream.SendNext(lights);
      return;
    }
    // Read into locals and copied only when the last read succeeds, so a stream that fails midway
    // changes no field.
    float s = 0;
    std::int32_t g = 0;
    bool l = false;
    if (stream.ReceiveNext(s) && stream.ReceiveNext(g) && stream.ReceiveNext(l)) {
      speed = s;
      gear = g;
      lights = l;
    }
  }
};

class NetworkStreamTest : public ::testing::Test {
 protected:
  NetworkStreamTest() {
    view.viewID = kCar;
    view.AddObserved(gauge);
    view.AddObserved(gauge);  // once only
  }
  // Declaration order matters: the peer needs the room, view and gauge need the car, and the room
  // is destroyed last.
  LoopbackRoom room;
  World world;
  ScriptedPeer peer{room};  // actor 1, the master client
  GameObject* car = GameObject::Create("Car");
  NetworkView& view = car->AddComponent<NetworkView>();
  Gauge& gauge = car->AddComponent<Gauge>();
};

TEST_F(NetworkStreamTest, TheOwnerSendsItsObservedStateTenTimesASecondInOrderAndOfflineNothing) {
  world.Step();
  EXPECT_TRUE(peer.Calls().empty());

  Network::ConnectLoopback(room);
  view.SetOwner(Network::LocalActorNumber());
  gauge.speed = 72.5f;
  gauge.gear = 3;
  gauge.lights = true;
  // Ten ticks a second, the first at once.
  world.Step();
  // One tick from the step above and nine more at 0.1 to 0.9 seconds make 10; stopping at 0.95
  // stays clear of the next.
  world.StepSeconds(0.95f);
  const auto ticks = peer.CallsOf(NetworkView::kSerializeMethod);
  ASSERT_EQ(ticks.size(), 10u);
  EXPECT_EQ(ticks[0].viewID, kCar);
  // Also shows that observing the gauge twice in the fixture did not send its values twice.
  EXPECT_EQ(ticks[1].args, (std::vector<RpcValue>{72.5f, std::int32_t{3}, true}));

  // A copy owned by the peer does not speak for it.
  view.SetOwner(peer.ActorNumber());
  peer.ClearCalls();
  world.Step();
  EXPECT_TRUE(peer.CallsOf(NetworkView::kSerializeMethod).empty());
}

TEST_F(NetworkStreamTest, AnotherCopyTakesTheOwnersStreamAndRefusesABadOneWithOneLine) {
  Network::ConnectLoopback(room);
  view.SetOwner(peer.ActorNumber());
  peer.Send(kCar, NetworkView::kSerializeMethod, RpcTarget::Others, {40.0f, std::int32_t{2}, true});
  world.Step();
  EXPECT_EQ(gauge.speed, 40.0f);
  EXPECT_EQ(gauge.gear, 2);
  EXPECT_TRUE(gauge.lights);

  struct Case {
    const char* name;
    std::vector<RpcValue> values;
    const char* line;
  };
  const Case cases[] = {
      {"short", {1.0f, std::int32_t{1}}, "short stream: 2 values, wanted a bool at 2"},
      {"empty", {}, "short stream: 0 values"},
      {"mistyped", {1.0f, 1.0f, true}, "expected int, got float at 1"},
      {"bool as int", {1.0f, std::int32_t{1}, std::int32_t{1}}, "expected bool, got int at 2"},
  };
  for (const Case& c : cases) {
    LogCapture log;
    peer.Send(kCar, NetworkView::kSerializeMethod, RpcTarget::Others, c.values);
    world.Step();
    EXPECT_EQ(log.Count(LogType::Warning), 1) << c.name;
    EXPECT_EQ(log.Count(c.line), 1) << c.name;
  }
  // The "short" case carried a readable speed and gear, yet gear keeps the 2 from the good stream.
  EXPECT_EQ(gauge.gear, 2);
  EXPECT_TRUE(gauge.lights);

  {  // Values beyond what the components read are reported; what they read is taken.
    LogCapture log;
    peer.Send(kCar, NetworkView::kSerializeMethod, RpcTarget::Others, {1.0f, std::int32_t{4}, true, 5.0f});
    world.Step();
    EXPECT_EQ(log.Count("1 values left over"), 1);
    EXPECT_EQ(gauge.gear, 4);
  }

  // Only the owner's copy may write the object's state.
  view.SetOwner(Network::LocalActorNumber());
  // The world joined after the peer, so it is actor 2 and the peer's stream now comes from a
  // non-owner.
  LogCapture log;
  peer.Send(kCar, NetworkView::kSerializeMethod, RpcTarget::Others, {99.0f, std::int32_t{5}, false});
  world.Step();
  EXPECT_EQ(log.Count("actor 1 does not own it"), 1);
  EXPECT_EQ(gauge.gear, 4);
}

}  // namespace
}  // namespace engine::net
