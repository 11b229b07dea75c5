/*
 * Runs NetworkView and the room client behind it against an in-memory LoopbackRoom, with a
 * ScriptedPeer as the other player. The fixture puts the peer in the room first, so the peer is
 * actor 1 and master, and the local client becomes actor 2 once a test connects. Outgoing calls
 * show up in peer.Calls() at once, while incoming ones reach the view's handlers in world.Step().
 * The tests cover offline behaviour, delivery, kept calls, rejected calls, ownership and leaving.
 */
#include "engine/net/network_view.h"

#include <gtest/gtest.h>

#include "engine/log/debug.h"
#include "engine/net/loopback_room.h"
#include "engine/net/network.h"
#include "engine/net/net_message.h"
#include "engine/net/scripted_peer.h"
#include "engine/object/game_object.h"
#include "engine/runtime/world.h"

namespace engine::net {
namespace {

constexpr int kCar = 7;

// One client world with a car view, its room and a peer already in the room.
class NetworkViewTest : public ::testing::Test {
 protected:
  NetworkView& MakeView(int id) {
    auto& v = GameObject::Create("Car")->AddComponent<NetworkView>();
    v.viewID = id;
    return v;
  }
  // The car listens to a blinker and to a damage record.
  void Listen() {
    // This registration spells out std::function; the other two use the overload that names the
    // parameter types.
    view.RegisterRpc("RightBlinker", std::function<void(bool)>([this](bool on) { blinkers.push_back(on); }));
    view.RegisterRpc<const std::vector<float>&, std::int32_t>(
        "NexuDamageLoad", [this](const std::vector<float>& floats, std::int32_t n) {
          damage = floats;
          damageCount = n;
        });
    view.RegisterRpc<>("StartRaceRPC", [this] { ++starts; });
  }

  // Order matters: the peer's initialiser needs the room and the view's needs the world, and
  // members are destroyed in reverse, so the room goes last.
  LoopbackRoom room;
  World world;
  ScriptedPeer peer{room};
  NetworkView& view = MakeView(kCar);
  std::vector<bool> blinkers;
  std::vector<float> damage;
  // -1 marks that no damage call has run, since a real count could be 0.
  int damageCount = -1;
  int starts = 0;
};

TEST_F(NetworkViewTest, OfflineACallGoesNowhereAndTheViewIsMine) {
  // Actor 5 is nobody here, to show that the owner is ignored while offline.
  view.SetOwner(5);
  EXPECT_FALSE(Network::IsConnected());
  EXPECT_EQ(Network::LocalActorNumber(), 0);
  EXPECT_FALSE(Network::IsMasterClient());
  EXPECT_TRUE(view.IsMine());
  view.RPC("RightBlinker", RpcTarget::Others, {true});
  view.RPC("RightBlinker", RpcTarget::AllBuffered, {true});
  world.Step();
  EXPECT_TRUE(peer.Calls().empty());
  EXPECT_EQ(room.BufferedCount(), 0u);
}

TEST_F(NetworkViewTest, AConnectedCallReachesThePeerWithItsArguments) {
  Network::ConnectLoopback(room);
  ASSERT_TRUE(Network::IsConnected());
  EXPECT_EQ(Network::LocalActorNumber(), 2);
  view.RPC("RightBlinker", RpcTarget::Others, {true});
  view.RPC("Mixed", RpcTarget::All, {false, std::int32_t{15000}, 2.5f, std::string("a"), std::vector<float>{1, 2}});
  ASSERT_EQ(peer.Calls().size(), 2u);
  const ReceivedCall& first = peer.Calls()[0];
  EXPECT_EQ(first.sender, 2);
  EXPECT_EQ(first.viewID, kCar);
  EXPECT_EQ(first.method, "RightBlinker");
  EXPECT_EQ(first.args, std::vector<RpcValue>{true});
  EXPECT_EQ(peer.Calls()[1].args,
            (std::vector<RpcValue>{false, std::int32_t{15000}, 2.5f, std::string("a"), std::vector<float>{1, 2}}));

  // The master client target reaches the master only: the peer joined first.
  view.RPC("RightBlinker", RpcTarget::MasterClient, {false});
  // One from the Others call above and one from MasterClient.
  EXPECT_EQ(peer.CallsOf("RightBlinker").size(), 2u);
}

TEST_F(NetworkViewTest, ThePeersCallsRunTheHandlerOnTheNextFrameAndAllComesBackToTheSender) {
  Listen();
  Network::ConnectLoopback(room);
  peer.Send(kCar, "RightBlinker", RpcTarget::Others, {true});
  EXPECT_TRUE(blinkers.empty());  // never inside the sender's call
  world.Step();
  EXPECT_EQ(blinkers, std::vector<bool>{true});

  // Only the All call returns to its sender, so the Step adds false and not true.
  view.RPC("RightBlinker", RpcTarget::All, {false});
  view.RPC("RightBlinker", RpcTarget::Others, {true});
  world.Step();
  EXPECT_EQ(blinkers, (std::vector<bool>{true, false}));
}

TEST_F(NetworkViewTest, KeptCallsReachALateJoinerLatestPerViewAndMethodAndLeaveWithTheirSender) {
  Network::ConnectLoopback(room);
  // Replaced below: the AllBuffered call has the same view and method, so only its {4}, 2 stays.
  view.RPC("NexuDamageLoad", RpcTarget::OthersBuffered, {std::vector<float>{1, 2, 3}, std::int32_t{1}});
  // Not buffered, so a late joiner does not see it.
  view.RPC("RightBlinker", RpcTarget::Others, {true});
  peer.Send(kCar, "RightBlinker", RpcTarget::OthersBuffered, {true});
  view.RPC("NexuDamageLoad", RpcTarget::AllBuffered, {std::vector<float>{4}, std::int32_t{2}});
  peer.Send(kCar + 1, "NexuDamageLoad", RpcTarget::OthersBuffered, {std::vector<float>{5}, std::int32_t{3}});

  ScriptedPeer late(room);
  // Kept are the peer's blinker call, the second damage call and the one for view 8. The replaced
  // damage call does not hold its old place, so the blinker comes first.
  ASSERT_EQ(late.Calls().size(), 3u);
  EXPECT_EQ(late.Calls()[0].sender, peer.ActorNumber());
  EXPECT_EQ(late.Calls()[0].method, "RightBlinker");
  EXPECT_EQ(late.Calls()[1].args, (std::vector<RpcValue>{std::vector<float>{4}, std::int32_t{2}}));
  EXPECT_EQ(late.Calls()[2].viewID, kCar + 1);

  // A client world that joins late gets them through its handlers.
  World other;
  NetworkView& copy = GameObject::Create("Car")->AddComponent<NetworkView>();
  copy.viewID = kCar;
  std::vector<int> loads;
  copy.RegisterRpc<std::vector<float>, std::int32_t>("NexuDamageLoad",
                                                     [&](std::vector<float>, std::int32_t n) { loads.push_back(n); });
  // Gives the kept blinker call a handler too, so it is not dropped with a warning.
  copy.RegisterRpc<bool>("RightBlinker", [](bool) {});
  Network::ConnectLoopback(room);
  other.Step();
  EXPECT_EQ(loads, (std::vector<int>{2}));

  peer.Leave();
  // The peer's blinker and view 8 calls go with it; the local client's damage call is the one
  // left.
  EXPECT_EQ(room.BufferedCount(), 1u);
  ScriptedPeer later(room);
  EXPECT_EQ(later.CallsOf("RightBlinker").size(), 0u);
  EXPECT_EQ(later.CallsOf("NexuDamageLoad").size(), 1u);
}

TEST_F(NetworkViewTest, CallsThatDoNotFitTheHandlerAreLoggedOnceAndDropped) {
  Listen();
  Network::ConnectLoopback(room);
  using V = std::vector<RpcValue>;
  struct Case {
    const char* name;
    int view;
    const char* method;
    V args;
    // Text that exactly one log line must contain.
    const char* line;
  };
  const Case cases[] = {
      {"too few arguments", kCar, "RightBlinker", {}, "0 arguments, 1 expected"},
      {"too many arguments", kCar, "RightBlinker", {true, true}, "2 arguments, 1 expected"},
      {"wrong type", kCar, "RightBlinker", {std::int32_t{1}}, "argument 0 is int, bool expected"},
      {"second argument of the wrong type", kCar, "NexuDamageLoad", {std::vector<float>(120), 1.0f},
       "argument 1 is float, int expected"},
      {"arguments to a method that takes none", kCar, "StartRaceRPC", {1.0f}, "1 arguments, 0 expected"},
      {"a vector where a bool is taken", kCar, "RightBlinker", {Vector3(1, 2, 3)}, "argument 0 is Vector3, bool expected"},
      {"unknown method", kCar, "Explode", {true}, "'Explode' on view 7 from actor 1: no such method"},
      {"unknown view", 99, "RightBlinker", {true}, "no view 99"},
      {"no view id", 0, "RightBlinker", {true}, "no view 0"},
  };
  for (const Case& c : cases) {
    // A fresh capture for each case, so a warning is counted against the call that caused it.
    LogCapture log;
    peer.Send(c.view, c.method, RpcTarget::Others, c.args);
    world.Step();
    EXPECT_EQ(log.Count(LogType::Warning), 1) << c.name;
    EXPECT_EQ(log.Count(c.line), 1) << c.name;
  }
  // Still at their starting values: no rejected call reached a handler.
  EXPECT_TRUE(blinkers.empty());
  EXPECT_EQ(damageCount, -1);

  // The view still takes a sound call after all of that.
  peer.Send(kCar, "NexuDamageLoad", RpcTarget::Others, {std::vector<float>(120, 0.5f), std::int32_t{20}});
  peer.Send(kCar, "StartRaceRPC", RpcTarget::Others, {});
  world.Step();
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(damage.size(), 120u);
  EXPECT_EQ(damageCount, 20);
}

TEST_F(NetworkViewTest, OnlineTheViewIsMineWhenTheLocalActorOwnsIt) {
  struct Case {
    int owner;  // 0: the room's; -1: the local actor; -2: the peer
    bool peerIsMaster;
    bool mine;
  };
  const Case cases[] = {
      {-1, true, true}, {-2, true, false}, {0, true, false}, {0, false, true}, {-1, false, true}, {42, false, false},
  };
  for (const Case& c : cases) {
    LoopbackRoom r;
    std::optional<ScriptedPeer> first;
    // Whoever joins first is the master, so the peer is built before connecting only when the case
    // wants it as master.
    if (c.peerIsMaster) first.emplace(r);
    Network::ConnectLoopback(r);
    ScriptedPeer second(r);
    ScriptedPeer& other = c.peerIsMaster ? *first : second;
    const int owner = c.owner == -1 ? Network::LocalActorNumber() : c.owner == -2 ? other.ActorNumber() : c.owner;
    view.SetOwner(owner);
    EXPECT_EQ(Network::IsMasterClient(), !c.peerIsMaster);
    EXPECT_EQ(view.IsMine(), c.mine) << c.owner << " " << c.peerIsMaster;
    Network::Disconnect();
    // Out of the room again, the owner no longer counts, even 42.
    EXPECT_TRUE(view.IsMine());
  }
}

TEST_F(NetworkViewTest, LeavingTheRoomEndsTheConnectionAndItsPendingCalls) {
  Listen();
  Network::ConnectLoopback(room);
  peer.Send(kCar, "RightBlinker", RpcTarget::Others, {true});
  // The call has been sent but no Step has handled it; leaving must drop it.
  Network::Disconnect();
  EXPECT_FALSE(Network::IsConnected());
  EXPECT_EQ(Network::LocalActorNumber(), 0);
  world.Step();
  EXPECT_TRUE(blinkers.empty());
  view.RPC("RightBlinker", RpcTarget::Others, {true});
  EXPECT_TRUE(peer.Calls().empty());
  EXPECT_EQ(room.Actors(), std::vector<int>{peer.ActorNumber()});

  // The master's leaving hands the role to the lowest actor left; a server gone disconnects.
  Network::ConnectLoopback(room);
  peer.Leave();
  world.Step();
  EXPECT_TRUE(Network::IsMasterClient());
  {
    // Connecting to brief closes the link to room; brief then goes out of scope, and the next Step
    // finds the link closed.
    LoopbackRoom brief;
    Network::ConnectLoopback(brief);
    EXPECT_TRUE(Network::IsConnected());
  }
  world.Step();
  EXPECT_FALSE(Network::IsConnected());
  // The peer left and the local client moved to brief, so nobody remains.
  EXPECT_EQ(room.Actors(), std::vector<int>{});
}

}  // namespace
}  // namespace engine::net
