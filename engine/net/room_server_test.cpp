/*
 * Puts a client world, an honest peer and a hostile raw peer in one room and checks that refused
 * messages leave that room as it was. The fixture joins them in a fixed order, because actor
 * numbers, and the view ids built on them, follow from it. Traffic moves when the test pumps, so a
 * check sends, takes a new snapshot (which pumps first), compares it with the earlier one and then
 * counts the captured log lines. The refusal table runs in-process and over ENet; handshake,
 * property and budget tests run in-process only.
 */
#include "engine/net/room_server.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"
#include "engine/log/debug.h"
#include "engine/net/enet_transport.h"
#include "engine/net/loopback_room.h"
#include "engine/net/network.h"
#include "engine/net/network_view.h"
#include "engine/net/register_net.h"
#include "engine/net/room_client.h"
#include "engine/net/scripted_peer.h"
#include "engine/object/game_object.h"
#include "engine/reflect/json.h"
#include "engine/reflect/type_registry.h"
#include "engine/runtime/world.h"

namespace engine::net {
namespace {

// The number is also written out in hugeCount and in the expected line about view 7, so the three
// change together.
constexpr int kCar = 7;
constexpr const char* kPrefab = "net_test/hostile_car";

std::vector<std::uint8_t> Bytes(const NetMessage& m) { return EncodeNetMessage(m); }

// The field order is view, method, target, actor, arguments. The actor matters for
// RpcTarget::Player and stays 0 in the calls here with other targets.
NetMessage Call(int view, const std::string& method, RpcTarget target, std::vector<RpcValue> args, int actor = 0) {
  return NetMessage(Op::Rpc, {view, method, static_cast<std::int32_t>(target), actor, std::move(args)});
}

enum class Transport { InProcess, Enet };

// A client world in a room (actor 1, the master) with a car that listens, an honest peer
// (actor 2) whose car the room instantiated, and a hostile raw client (actor 3): on the
// in-process server, or over ENet to a server on a free port served on the test's thread.
class HostileTest : public ::testing::TestWithParam<Transport> {
 protected:
  // Join order gives the client world actor 1, the honest peer 2 and the hostile peer 3. The
  // literal ids 1001, 2001 and 3001 in the tests depend on it.
  HostileTest() {
    RegisterNetTypes(TypeRegistry::Global());
    // The constructor runs again for each test while Resources is reached through static calls, so
    // the prefab is added only when a load does not find it.
    if (!Resources::Load<Prefab>(kPrefab))
      Resources::Add(typeid(Prefab), kPrefab,
                     Prefab::FromJson(ParseJson(R"({"name": "NetCar", "components": [{"type": "NetworkView"}]})"), kPrefab));
    // In-process time stands still until a test changes now, so everything sent in between falls
    // at one clock reading. The ENet host is not given this clock.
    room.Server().SetClock([this] { return now; });
    Network::Client().SetNetworkPrefabs({kPrefab});
    if (GetParam() == Transport::InProcess) {
      Network::ConnectLoopback(room);
      honestPeer.emplace(room);
      hostilePeer.emplace(room);
    } else {
      // Port 0 lets the system choose a free port, which is read back through Port(). Default
      // options mean lockstep 0, which the FrameEnd case relies on.
      enet = std::make_unique<EnetServerHost>("127.0.0.1", 0, 16, RoomServerOptions{});
      // Using the loopback room's name lets the same room.Name() lookups work on either server.
      enet->Core().OpenRoom(room.Name());
      RoomClient& client = Network::Client();
      client.ConnectToServer("127.0.0.1", enet->Port());
      Until([&] { return client.IsConnectedAndReady(); });
      client.JoinRoom(room.Name());
      Until([&] { return client.InRoom(); });
      // Each join is awaited before the next peer connects; otherwise actors 2 and 3 could swap
      // over the network.
      honestPeer.emplace(ConnectEnet("127.0.0.1", enet->Port()), "1.0", room.Name());
      Until([&] { return honestPeer->InRoom(); });
      hostilePeer.emplace(ConnectEnet("127.0.0.1", enet->Port()), "1.0", room.Name());
      Until([&] { return hostilePeer->InRoom(); });
    }
    view.viewID = kCar;
    // Both handlers count into runs, which is part of the snapshot, so a refused call that still
    // reached either one would show.
    view.RegisterRpc<bool>("RightBlinker", [this](bool) { ++runs; });
    view.RegisterRpc<std::string, std::int32_t>("Chat", [this](std::string, std::int32_t) { ++runs; });
    honestPeer->Send(NetMessage(Op::Instantiate, {std::string(kPrefab), 2001, RpcValue(Vector3(1, 0, 0)), RpcValue(Quaternion::identity)}));
    // A buffered call gives the room something to keep, so a message that wrongly cleared it would
    // change the kept count.
    honestPeer->Send(Call(2001, "NexuDamageLoad", RpcTarget::OthersBuffered, {std::vector<float>{1}}));
    Pump();
  }

  RoomServer& Core() { return enet ? enet->Core() : room.Server().Core(); }
  // One frame in-process; over ENet, rounds enough for what was sent to land and be answered.
  void Pump() {
    if (!enet) return world.Step();
    for (int i = 0; i < 40; ++i) Round();
  }
  // Server, client world and raw peers share this thread, so nothing advances between rounds. The
  // peers are tested first because the constructor runs rounds before they exist.
  void Round() {
    enet->Service(0);
    world.Step();
    if (honestPeer) honestPeer->Poll();
    if (hostilePeer) hostilePeer->Poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // Waits up to 2000 rounds of at least 1 ms each, so two seconds or more. A failed ASSERT_TRUE
  // returns from this function only, not from its caller.
  void Until(const std::function<bool()>& done) {
    for (int i = 0; i < 2000 && !done(); ++i) Round();
    ASSERT_TRUE(done());
  }

  struct Snapshot {
    std::vector<int> actors;
    int master;
    std::size_t kept;
    int runs;
    bool honestCar;
    int honestCarOwner;
    std::string roomProps;
    bool operator==(const Snapshot&) const = default;
  };
  // Pumps before reading, so whatever was just sent has its effect included. The client must be in
  // a room, since CurrentRoom() is dereferenced; a missing car reads as owner -1.
  Snapshot Now() {
    Pump();
    const NetworkView* car = Network::Client().FindView(2001);
    return {Core().RoomActors(room.Name()), Core().RoomMaster(room.Name()), Core().KeptCount(room.Name()), runs, car != nullptr,
            car ? car->OwnerActorNumber() : -1,
            Network::Client().CurrentRoom()->customProperties.ToText()};
  }

  double now = 100;
  LoopbackRoom room;
  std::unique_ptr<EnetServerHost> enet;
  World world;
  // Declared after room, enet and world, so the peers are destroyed before the servers they talk
  // to.
  std::optional<ScriptedPeer> honestPeer, hostilePeer;
  // Declared after world, so the World already exists when the object is created.
  NetworkView& view = GameObject::Create("Car")->AddComponent<NetworkView>();
  int runs = 0;
};

TEST_P(HostileTest, HostileMessagesChangeNothingAndLeaveOneLineEach) {
  ASSERT_EQ(Core().RoomActors(room.Name()), (std::vector<int>{1, 2, 3}));
  ASSERT_NE(Network::Client().FindView(2001), nullptr);
  // The bool argument is the last byte of this message: dropping it truncates the call, a byte
  // after it is surplus, and 7 in its place is neither true nor false.
  std::vector<std::uint8_t> truncated = Bytes(Call(kCar, "RightBlinker", RpcTarget::Others, {true}));
  truncated.pop_back();
  std::vector<std::uint8_t> padded = Bytes(Call(kCar, "RightBlinker", RpcTarget::Others, {true}));
  padded.push_back(0);
  std::vector<std::uint8_t> badBool = Bytes(Call(kCar, "RightBlinker", RpcTarget::Others, {true}));
  badBool.back() = 7;
  std::vector<std::uint8_t> badText = Bytes(Call(kCar, "Chat", RpcTarget::Others, {std::string("ab"), std::int32_t{3}}));
  // Six bytes from the end falls inside the text "ab", ahead of the int's four bytes. The length
  // stays right, so only the encoding is wrong.
  badText[badText.size() - 6] = 0xC3;  // a lead byte without its follower
  // By hand: the kind, view 7 in four bytes, name length 1 in two, 'x', four bytes each for target
  // and actor, then a count of 200 with no arguments behind it. The count itself has to be
  // refused, before the missing arguments are read.
  std::vector<std::uint8_t> hugeCount = {static_cast<std::uint8_t>(Op::Rpc), 7, 0, 0, 0, 1, 0, 'x', 0, 0, 0, 0, 0, 0, 0, 0, 200};
  std::vector<std::uint8_t> oversize(kMaxMessageBytes + 1, 0);
  oversize[0] = static_cast<std::uint8_t>(Op::Rpc);
  // The text leaves the message under the limit and the resize pads it to 1200 + 10 = 1210 bytes,
  // the size the expected line names. That is far below the 32768 for messages in general, so the
  // tick limit alone applies.
  std::vector<std::uint8_t> bigTick = Bytes(NetMessage(Op::Tick, {3001, std::vector<RpcValue>{std::string(1100, 'x')}}));
  bigTick.resize(kMaxTickBytes + 10, 0);

  struct Case {
    const char* name;
    std::vector<std::uint8_t> bytes;
    const char* line;
  };
  // Damaged bytes come first, then well-formed messages that break a room rule. Each row should
  // break one rule, as exactly one warning is allowed: the unlisted prefab uses 3001, an id of
  // actor 3, so that the id check does not refuse it first.
  const Case cases[] = {
      {"oversize", oversize, "bytes, at most 32768"},
      {"an oversize tick", bigTick, "a tick of 1210 bytes, at most 1200"},
      {"truncated", truncated, "truncated"},
      {"bytes after the message", padded, "1 bytes after the message"},
      {"a bool of 7", badBool, "a bool of value 7"},
      {"text that is not UTF-8", badText, "not UTF-8"},
      {"more arguments than the limit", hugeCount, "200 arguments, at most 128"},
      {"an unknown kind", {0xEE, 1, 2}, "unknown message kind 238"},
      {"wrong argument types", Bytes(Call(kCar, "RightBlinker", RpcTarget::Others, {std::int32_t{1}})), "argument 0 is int, bool expected"},
      {"a forged sender", Bytes(NetMessage(Op::RpcFrom, {1, kCar, std::string("RightBlinker"), std::vector<RpcValue>{true}})),
       "RpcFrom is the server's"},
      {"a forged tick owner", Bytes(NetMessage(Op::Tick, {2001, std::vector<RpcValue>{1.0f}})), "a tick of view 2001 that actor 3 does not own"},
      {"an instantiation in another's ids",
       Bytes(NetMessage(Op::Instantiate, {std::string(kPrefab), 1001, RpcValue(Vector3()), RpcValue(Quaternion::identity)})),
       "view 1001 outside actor 3's ids"},
      {"a bad view index",
       Bytes(NetMessage(Op::Instantiate, {std::string(kPrefab), 3000, RpcValue(Vector3()), RpcValue(Quaternion::identity)})),
       "view 3000 outside actor 3's ids"},
      {"an unlisted prefab",
       Bytes(NetMessage(Op::Instantiate, {std::string("cars/tank"), 3001, RpcValue(Vector3()), RpcValue(Quaternion::identity)})),
       "'cars/tank' for actor 3: not a network prefab"},
      {"destroying another's object", Bytes(NetMessage(Op::Destroy, {2001})), "a destruction of view 2001 by actor 3"},
      {"an unknown view", Bytes(Call(99, "RightBlinker", RpcTarget::Others, {true})), "no view 99"},
      {"an unknown method", Bytes(Call(kCar, "Explode", RpcTarget::Others, {true})), "no such method"},
      {"a call to an actor not here", Bytes(Call(kCar, "RightBlinker", RpcTarget::Player, {true}, 99)), "actor 99, who is not in the room"},
      {"an unknown target", Bytes(NetMessage(Op::Rpc, {kCar, std::string("RightBlinker"), 9, 0, std::vector<RpcValue>{true}})),
       "unknown target 9"},
      {"another's properties to an actor not here", Bytes(NetMessage(Op::SetPlayerProps, {99, Properties{{"player_car", std::string("x")}}})),
       "properties of actor 99"},
      {"taking another's object", Bytes(NetMessage(Op::TransferOwnership, {2001, 3})),
       "an ownership transfer of view 2001 by actor 3, who does not own it"},
      {"taking a scene view the master holds", Bytes(NetMessage(Op::TransferOwnership, {kCar, 3})),
       "an ownership transfer of view 7 by actor 3, who does not own it"},
      {"asking for a view that does not exist", Bytes(NetMessage(Op::RequestOwnership, {4321})),
       "an ownership request for view 4321, which does not exist"},
      {"a forged ownership change", Bytes(NetMessage(Op::OwnershipTransferred, {2001, 3, 2, true})), "OwnershipTransferred is the server's"},
      {"set master by a non-master", Bytes(NetMessage(Op::SetMaster, {3})), "SetMaster from an actor that is not the master client"},
      {"a second handshake", Bytes(NetMessage(Op::Hello, {std::string("1.0"), std::string("x"), std::string(), std::string(), -1})),
       "a second handshake"},
      {"a lockstep frame on a real-time server", Bytes(NetMessage(Op::FrameEnd, {0})), "FrameEnd on a real-time server"},
  };
  // Taken once for all rows, so a change that slipped through would also fail the rows after it.
  const Snapshot before = Now();
  for (const Case& c : cases) {
    ASSERT_FALSE(c.bytes.empty()) << c.name;
    // A new capture per row, opened before the send, keeps earlier warnings out of the count.
    LogCapture log;
    hostilePeer->SendBytes(c.bytes);
    // Must precede the log counts: Now() pumps, and over ENet the server has not read the message
    // until then.
    EXPECT_EQ(Now(), before) << c.name;
    EXPECT_EQ(log.Count(LogType::Warning), 1) << c.name;
    EXPECT_EQ(log.Count(c.line), 1) << c.name;
  }
  // The honest players go on as before: a sound call still runs.
  honestPeer->Send(Call(kCar, "RightBlinker", RpcTarget::Others, {true}));
  Pump();
  // Actor 2's call to Others reaches the client world once, taking runs from 0 to 1.
  EXPECT_EQ(runs, 1);
}

INSTANTIATE_TEST_SUITE_P(BothTransports, HostileTest, ::testing::Values(Transport::InProcess, Transport::Enet),
                         [](const auto& info) { return info.param == Transport::InProcess ? "InProcess" : "Enet"; });

// Openings and budgets run on the in-process server, whose clock the test sets.
class HostileInProcessTest : public HostileTest {};
// A derived suite needs its own instantiation; with InProcess alone, enet stays null and Core() is
// the loopback server.
INSTANTIATE_TEST_SUITE_P(InProcess, HostileInProcessTest, ::testing::Values(Transport::InProcess));

TEST_P(HostileInProcessTest, OpeningsWithAWrongVersionOrTicketGetNoRoom) {
  struct Case {
    const char* name;
    const char* version;
    const char* ticket;
    const char* line;
  };
  // The ticket row carries the accepted version 1.0, so the refusal comes from the ticket.
  const Case cases[] = {
      {"a patch in the version", "1.4.2", "", "wrong version \"1.4.2\""},
      {"no version", "", "", "wrong version \"\""},
      {"a forged ticket", "1.0", "loopback|forged", "a ticket that is not valid here"},
  };
  const Snapshot before = Now();
  for (const Case& c : cases) {
    LogCapture log;
    ScriptedPeer raw(room.Server(), c.version, c.ticket);
    EXPECT_EQ(Now(), before) << c.name;
    EXPECT_FALSE(raw.InRoom()) << c.name;
    EXPECT_EQ(log.Count(LogType::Warning), 1) << c.name;
    EXPECT_EQ(log.Count(c.line), 1) << c.name;
  }
}

// A change sent before the join's answer gave the sender its actor number names actor 0.
TEST_P(HostileInProcessTest, PropertiesNamingActorZeroAreTheSendersOwn) {
  honestPeer->Send(NetMessage(Op::SetPlayerProps, {0, Properties{{"player_car", std::string("car_3")}}}));
  Pump();
  // Read through actor 1's client, so this passes only if the change was relayed under the
  // sender's real number instead of 0.
  const NetPlayer* honest = Network::Client().FindPlayer(honestPeer->ActorNumber());
  ASSERT_NE(honest, nullptr);
  EXPECT_EQ(honest->customProperties.Text("player_car"), "car_3");
}

TEST_P(HostileInProcessTest, AFloodIsCutAtTheBudgetWithOneLineASecond) {
  const Snapshot before = Now();
  LogCapture log;
  // Calls to itself: within the budget they reach nobody else either.
  const std::vector<std::uint8_t> own = Bytes(Call(kCar, "RightBlinker", RpcTarget::Player, {true}, hostilePeer->ActorNumber()));
  // The clock does not move during the loop, so all 1000 calls meet one second's budget: at most
  // 400 come back and at least 600 are dropped, under a single warning.
  for (int i = 0; i < 1000; ++i) hostilePeer->SendBytes(own);
  EXPECT_EQ(Now(), before);
  EXPECT_EQ(log.Count(LogType::Warning), 1);
  EXPECT_EQ(log.Count("over its budget of 400 messages"), 1);
  EXPECT_LE(hostilePeer->CallsOf("RightBlinker").size(), 400u);
  // The next second the peer is heard again.
  now += 1.5;
  honestPeer->Send(Call(kCar, "RightBlinker", RpcTarget::Others, {true}));
  hostilePeer->Send(Call(kCar, "RightBlinker", RpcTarget::Others, {true}));
  world.Step();
  // One call from each peer; the flood added none, because it was addressed to the hostile peer
  // itself.
  EXPECT_EQ(runs, 2);
}

}  // namespace
}  // namespace engine::net
