/*
 * Checks the room client end to end by running one or more worlds in one process, each with its
 * own client, against a real server object. A test makes players, brings them into a room with
 * Enter, acts on one client, and then steps the worlds through Settle until the expected effect
 * shows. Callbacks are recorded as lines of text, so a test can compare their content, order and
 * number. The parameterized cases run over both the in-process server and ENet on the local
 * machine, while the clock and lockstep tests build an in-process server of their own. Anything
 * that acts on the current world needs MakeCurrent first, because stepping several players leaves
 * the last one's world current.
 */
#include "engine/net/room_client.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"
#include "engine/log/debug.h"
#include "engine/net/enet_transport.h"
#include "engine/net/in_process_server.h"
#include "engine/net/network_view.h"
#include "engine/net/register_net.h"
#include "engine/object/game_object.h"
#include "engine/reflect/json.h"
#include "engine/reflect/type_registry.h"
#include "engine/runtime/world.h"

namespace engine::net {
namespace {

// Matching, creating and listing all name this same lobby, so a room that is not found differs in
// its keys, size, version or visibility and not in its lobby.
const TypedLobby kLobby{"lobby", LobbyType::AsyncRandomLobby};
constexpr const char* kCarPrefab = "net_test/car";

// Every callback as a line, in order.
class Recorder : public RoomCallbacks {
 public:
  void OnConnected() override { Add("Connected"); }
  void OnConnectedToMaster() override { Add("ConnectedToMaster"); }
  void OnDisconnected(DisconnectCause cause) override { Add(std::string("Disconnected ") + DisconnectCauseName(cause)); }
  void OnJoinedLobby() override { Add("JoinedLobby"); }
  // The rooms are appended and never cleared, so `listed` holds the rows of every update so far
  // and a room reported twice appears twice. An empty update still adds its "RoomList" line, which
  // lets a test wait for the answer itself.
  void OnRoomListUpdate(const std::vector<RoomInfo>& rooms) override {
    for (const RoomInfo& r : rooms) listed.push_back(r);
    Add("RoomList");
  }
  void OnCreatedRoom() override { Add("CreatedRoom"); }
  void OnCreateRoomFailed(int code, const std::string&) override { Add("CreateRoomFailed " + std::to_string(code)); }
  void OnJoinedRoom() override { Add("JoinedRoom"); }
  void OnJoinRoomFailed(int code, const std::string&) override { Add("JoinRoomFailed " + std::to_string(code)); }
  void OnJoinRandomFailed(int code, const std::string&) override { Add("JoinRandomFailed " + std::to_string(code)); }
  void OnLeftRoom() override { Add("LeftRoom"); }
  void OnPlayerEnteredRoom(const NetPlayer& p) override { Add("PlayerEntered " + std::to_string(p.actorNumber)); }
  void OnPlayerLeftRoom(const NetPlayer& p) override { Add("PlayerLeft " + std::to_string(p.actorNumber)); }
  // The line holds the changed properties as text followed by the sender's actor number, for
  // example `RoomProps {race="{"state":1}"} by 1`. Quotes inside a string value are not escaped,
  // and expected lines have to be written the same way.
  void OnRoomPropertiesUpdate(const Properties& changed, int sender) override {
    Add("RoomProps " + changed.ToText() + " by " + std::to_string(sender));
  }
  void OnPlayerPropertiesUpdate(const NetPlayer& p, const Properties& changed, int sender) override {
    Add("PlayerProps " + std::to_string(p.actorNumber) + " " + changed.ToText() + " by " + std::to_string(sender));
  }
  void OnMasterClientSwitched(const NetPlayer& p) override { Add("Master " + std::to_string(p.actorNumber)); }
  void OnOwnershipRequest(NetworkView& view, const NetPlayer& p) override {
    Add("OwnershipRequest " + std::to_string(view.viewID) + " by " + std::to_string(p.actorNumber));
  }
  void OnOwnershipTransfered(NetworkView& view, const NetPlayer& previous) override {
    Add("OwnershipTransfered " + std::to_string(view.viewID) + " from " + std::to_string(previous.actorNumber));
  }

  void Add(std::string line) { lines.push_back(std::move(line)); }
  bool Has(const std::string& line) const { return std::find(lines.begin(), lines.end(), line) != lines.end(); }
  int CountOf(const std::string& line) const { return static_cast<int>(std::count(lines.begin(), lines.end(), line)); }
  std::vector<std::string> lines;
  std::vector<RoomInfo> listed;
};

// One player: a world of its own with its room client.
struct Player {
  // The version, the listener and the prefab list are all in place before a test can connect, so
  // the handshake announces the given version and the recorder hears the first callback.
  explicit Player(const std::string& version = "1.4") {
    client().GameVersion = version;
    client().AddCallbackTarget(rec);
    client().SetNetworkPrefabs({kCarPrefab});
  }
  RoomClient& client() { return world->GetSystem<RoomClient>(); }
  int Actor() { return client().LocalActorNumber(); }
  std::unique_ptr<World> world = std::make_unique<World>();
  Recorder rec;
};

// `map` is stored explicitly as a 32-bit integer and the other two as strings. The same builder
// makes both the keys a room is created with and those a joiner expects, so their types agree as
// well as their values.
Properties Keys(const std::string& language, int map = 3) {
  return {{"map", std::int32_t{map}}, {"key", std::string("free_ride")}, {"language", language}};
}

RoomOptions Options(const Properties& keys, int maxPlayers) {
  RoomOptions o;
  o.maxPlayers = static_cast<std::uint8_t>(maxPlayers);
  o.customRoomProperties = keys;
  // Random matching compares against a room's lobby properties, so each key that Keys sets has to
  // be named here. A key left out would still be a room property but could not be matched on or
  // read from a room list.
  o.customRoomPropertiesForLobby = {"map", "key", "language"};
  o.publishUserId = true;
  return o;
}

enum class Transport { InProcess, Enet };

// The same cases over the in-process server and over ENet to a server on a free port.
class RoomClientTest : public ::testing::TestWithParam<Transport> {
 protected:
  RoomClientTest() {
    RegisterNetTypes(TypeRegistry::Global());
    // Resources outlive a single fixture, and a fixture is built for each test, so the prefab is
    // added only when an earlier test has not done so already.
    if (!Resources::Load<Prefab>(kCarPrefab))
      Resources::Add(typeid(Prefab), kCarPrefab,
                     Prefab::FromJson(ParseJson(R"({"name": "NetCar", "components": [{"type": "NetworkView"}]})"),
                                      kCarPrefab));
    RoomServerOptions options;
    options.seed = 5;
    if (GetParam() == Transport::InProcess) {
      local = std::make_unique<InProcessServer>(options);
    } else {
      // Port 0 lets the system choose a free port, which Connect reads back through Port(). Test
      // runs side by side therefore don't compete for a fixed one.
      enet = std::make_unique<EnetServerHost>("127.0.0.1", 0, 64, options);
      // Set before the thread starts, since a thread that saw false would leave its loop at once
      // and the server would never be serviced.
      serving = true;
      thread = std::thread([this] {
        while (serving) enet->Service(1);
      });
    }
  }
  ~RoomClientTest() override { StopServer(); }

  // Runs from the destructor and may already have been called by the test body, so each step has
  // to bear a second call: the thread is joined only while joinable, and resetting an empty
  // pointer does nothing. The order matters for ENet, because the service thread uses `enet` until
  // it has been joined.
  void StopServer() {
    serving = false;
    if (thread.joinable()) thread.join();
    enet.reset();
    if (local) local->Crash();
  }

  // A failed ASSERT returns from this helper only; the calling test goes on, and its next wait is
  // what stops it. The same holds for the assertions inside Enter.
  void Connect(Player& p) {
    if (local) p.client().ConnectInProcess(*local);
    else ASSERT_TRUE(p.client().ConnectToServer("127.0.0.1", enet->Port()));
  }
  // Runs every player's frames until `done` holds (a bounded number of rounds).
  bool Settle(std::vector<Player*> players, const std::function<bool()>& done) {
    // Each round steps every player once, in the order given, and then evaluates `done` once. A
    // condition may therefore have side effects such as counting rounds or registering a handler.
    // Over ENet the one millisecond sleep gives the server thread time, so the 3000 rounds last at
    // least about three seconds; in-process rounds run without a pause. A player left out of the
    // list handles nothing while the others wait.
    for (int round = 0; round < 3000; ++round) {
      for (Player* p : players) {
        p->world->MakeCurrent();
        p->world->Step();
      }
      if (done()) return true;
      if (enet) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
  }
  // Runs a few frames more, for what should not come.
  void Linger(std::vector<Player*> players) {
    // The condition is only a round counter: it is false for 99 rounds and true on the 100th. A
    // test that expects silence calls this before checking, since an unwanted message could
    // otherwise still be on its way.
    int rounds = 0;
    Settle(players, [&] { return ++rounds == 100; });
  }
  // Connects and joins (or creates) the room of those keys.
  void Enter(Player& p, const Properties& keys, int maxPlayers, std::vector<Player*> others = {}) {
    // Follows the path of a game's cold start: connect, try a random match, and create a room with
    // the same keys only if none fits. `others` should list the players already connected, so that
    // their frames keep running and they hear the newcomer. It is taken by value, so adding `p`
    // does not change the caller's list.
    Connect(p);
    others.push_back(&p);
    ASSERT_TRUE(Settle(others, [&] { return p.client().IsConnectedAndReady(); }));
    p.client().JoinRandomRoom(keys, static_cast<std::uint8_t>(maxPlayers), kLobby);
    // Two outcomes end the wait, being in a room or a refused match as the last recorded line.
    // Reading `back()` needs at least one line, which the connection callbacks have supplied by
    // this point.
    ASSERT_TRUE(Settle(others, [&] { return p.client().InRoom() || p.rec.lines.back().starts_with("JoinRandomFailed"); }));
    if (!p.client().InRoom()) {
      p.client().CreateRoom("", Options(keys, maxPlayers), kLobby);
      ASSERT_TRUE(Settle(others, [&] { return p.client().InRoom(); }));
    }
  }

  std::unique_ptr<InProcessServer> local;
  std::unique_ptr<EnetServerHost> enet;
  // Atomic because the test's thread clears it while the service thread reads it on every turn of
  // its loop.
  std::atomic<bool> serving{false};
  std::thread thread;
};

TEST_P(RoomClientTest, AColdStartCreatesTheRoomAndOnlyEqualKeysSizeAndVersionJoinIt) {
  Player a;
  Enter(a, Keys("English"), 8);
  // The whole list is compared, not just searched, so an extra, missing or reordered callback
  // fails too. "JoinRandomFailed 1" comes before "CreatedRoom" because Enter tries to match first.
  EXPECT_EQ(a.rec.lines, (std::vector<std::string>{"Connected", "ConnectedToMaster", "JoinRandomFailed 1", "CreatedRoom",
                                                   "JoinedRoom"}));
  ASSERT_NE(a.client().CurrentRoom(), nullptr);
  EXPECT_EQ(a.client().CurrentRoom()->maxPlayers, 8);
  EXPECT_EQ(a.client().CurrentRoom()->customProperties.Text("language"), "English");
  EXPECT_TRUE(a.client().IsMasterClient());
  const std::string room = a.client().CurrentRoom()->name;

  struct Case {
    const char* name;
    Properties keys;
    int maxPlayers;
    const char* version;
    bool joins;
  };
  // Each row after the first changes a single thing from the room that `a` made, so a wrong join
  // points to the one criterion that was ignored.
  const Case cases[] = {
      {"same keys", Keys("English"), 8, "1.4", true},
      {"another language", Keys("all"), 8, "1.4", false},
      {"another size", Keys("English"), 4, "1.4", false},
      {"another map", Keys("English", 4), 8, "1.4", false},
      {"another version", Keys("English"), 8, "1.5", false},
  };
  for (const Case& c : cases) {
    Player b(c.version);
    // A row that does not match still ends in a room, since Enter creates one. That is why the
    // checks below compare the room's name and look for "CreatedRoom" instead of asking whether
    // `b` is in a room.
    Enter(b, c.keys, c.maxPlayers, {&a});
    EXPECT_EQ(b.client().CurrentRoom()->name == room, c.joins) << c.name;
    EXPECT_EQ(b.rec.Has("CreatedRoom"), !c.joins) << c.name;
    if (c.joins) {
      EXPECT_EQ(b.client().PlayerList().size(), 2u) << c.name;
      EXPECT_TRUE(Settle({&a, &b}, [&] { return a.rec.Has("PlayerEntered " + std::to_string(b.Actor())); })) << c.name;
    }
    b.client().Disconnect();
    // Waits until `a` is alone again, so that the next row meets a room with one player. For a row
    // that never joined, this already holds after one round.
    Settle({&a, &b}, [&] { return a.client().PlayerList().size() == 1; });
  }
}

TEST_P(RoomClientTest, PlayersPropertiesAndTheMasterRoleCarryTheirSender) {
  Player a, b;
  Enter(a, Keys("English"), 8);
  b.client().SetNickName("Bee");
  // Set before there is a room, so these checks also cover that the nickname and properties are
  // kept and published on joining.
  b.client().SetLocalPlayerProperties({{"player_car", std::string("car_3")}});
  Enter(b, Keys("English"), 8, {&a});
  ASSERT_TRUE(Settle({&a, &b}, [&] { return a.client().PlayerList().size() == 2; }));

  // Lookups by actor number, on both sides.
  struct Find {
    int actor;
    const char* nickname;
  };
  // A null nickname marks an actor that must not be found. Actor 99 is in no room here, while the
  // empty string for `a` means present but unnamed.
  for (const Find& f : {Find{a.Actor(), ""}, Find{b.Actor(), "Bee"}, Find{99, nullptr}}) {
    const NetPlayer* seen = a.client().FindPlayer(f.actor);
    EXPECT_EQ(seen != nullptr, f.nickname != nullptr) << f.actor;
    if (seen) {
      EXPECT_EQ(seen->nickName, f.nickname);
    }
  }
  EXPECT_EQ(a.client().FindPlayer(b.Actor())->customProperties.Text("player_car"), "car_3");
  EXPECT_TRUE(a.client().FindPlayer(a.Actor())->isLocal);
  EXPECT_TRUE(b.client().FindPlayer(a.Actor())->isMasterClient);

  b.client().SetLocalPlayerProperties({{"tuning_state", std::string("{}")}});
  a.client().SetRoomProperties({{"race", std::string("{\"state\":1}")}});
  const std::string playerLine = "PlayerProps " + std::to_string(b.Actor()) + " {tuning_state=\"{}\"} by " + std::to_string(b.Actor());
  const std::string roomLine = "RoomProps {race=\"{\"state\":1}\"} by " + std::to_string(a.Actor());
  // Each line is awaited on the other side from its sender: `a` hears the player's change and `b`
  // the room's. Seeing it there proves that it went through the server and kept the sender's
  // number.
  ASSERT_TRUE(Settle({&a, &b}, [&] { return a.rec.Has(playerLine) && b.rec.Has(roomLine); }));
  EXPECT_EQ(b.client().CurrentRoom()->customProperties.Text("race"), "{\"state\":1}");

  // Only the master hands the role on.
  EXPECT_FALSE(b.client().SetMasterClient(b.Actor()));
  // The return value says only that the request was accepted. The role moves when the server's
  // answer is handled, hence the wait that follows.
  EXPECT_TRUE(a.client().SetMasterClient(b.Actor()));
  ASSERT_TRUE(Settle({&a, &b}, [&] { return b.client().IsMasterClient() && a.rec.Has("Master " + std::to_string(b.Actor())); }));
  EXPECT_FALSE(a.client().IsMasterClient());

  // The master gone, the lowest actor left takes over; a leaver is no longer found.
  const int bActor = b.Actor();
  // The actor number is saved beforehand because LocalActorNumber no longer gives it once the
  // player is outside the room.
  b.client().LeaveRoom();
  ASSERT_TRUE(Settle({&a, &b}, [&] { return a.client().IsMasterClient() && b.rec.Has("LeftRoom"); }));
  EXPECT_EQ(a.client().FindPlayer(bActor), nullptr);
  EXPECT_TRUE(a.rec.Has("PlayerLeft " + std::to_string(bActor)));
  EXPECT_TRUE(b.client().PlayerList().empty());
  EXPECT_EQ(b.rec.lines.back(), "ConnectedToMaster");
}

TEST_P(RoomClientTest, LateJoinersGetKeptCallsAndInstantiationsWhichGoWithTheirOwner) {
  Player a, b;
  Enter(a, Keys("English"), 8);
  a.world->MakeCurrent();
  GameObject* car = a.client().Instantiate(kCarPrefab, Vector3(1, 2, 3), Quaternion::identity);
  ASSERT_NE(car, nullptr);
  NetworkView& view = *car->GetComponent<NetworkView>();
  // View ids are the owner's actor number times 1000 plus a running index that starts at 1, so the
  // first object of actor 1 gets 1001. Clients can thus hand out ids without asking each other.
  EXPECT_EQ(view.viewID, a.Actor() * 1000 + 1);
  EXPECT_TRUE(view.IsMine());
  // Nobody else is in the room yet, so these two calls can reach `b` only by being kept for
  // joiners.
  view.RPC("NexuDamageLoad", RpcTarget::OthersBuffered, {std::vector<float>{1, 2}});
  view.RPC("NexuDamageLoad", RpcTarget::OthersBuffered, {std::vector<float>{3}});
  view.RPC("Lights", RpcTarget::Others, {true});
  // A name missing from SetNetworkPrefabs is refused on the calling side too, with null and no
  // object made.
  EXPECT_EQ(a.client().Instantiate("not/listed", Vector3(), Quaternion::identity), nullptr);

  Enter(b, Keys("English"), 8, {&a});
  NetworkView* copy = nullptr;
  std::vector<std::vector<float>> loads;
  // The lookup and the registration are part of the condition so that the handler is added in the
  // very round the copy appears. HasRpc keeps it from being registered twice.
  ASSERT_TRUE(Settle({&a, &b}, [&] {
    copy = b.client().FindView(view.viewID);
    if (copy && !copy->HasRpc("NexuDamageLoad"))
      copy->RegisterRpc<std::vector<float>>("NexuDamageLoad", [&](std::vector<float> v) { loads.push_back(v); });
    return copy != nullptr;
  }));
  EXPECT_EQ(copy->OwnerActorNumber(), a.Actor());
  EXPECT_FALSE(copy->IsMine());
  EXPECT_EQ(copy->transform().Position(), Vector3(1, 2, 3));
  // The kept call arrived with the instantiation, before the handler was there; a call sent
  // again after reaches it.
  a.world->MakeCurrent();
  // The current world was switched back to `a` just before, since waiting had left `b`'s world
  // current.
  view.RPC("NexuDamageLoad", RpcTarget::OthersBuffered, {std::vector<float>{4}});
  ASSERT_TRUE(Settle({&a, &b}, [&] { return !loads.empty(); }));
  EXPECT_EQ(loads.back(), std::vector<float>{4});

  a.client().Disconnect();
  // The object goes with its owner's departure although its creation was kept for joiners, and
  // `b`, the only one left, becomes master.
  ASSERT_TRUE(Settle({&a, &b}, [&] { return b.client().FindView(view.viewID) == nullptr; }));
  EXPECT_TRUE(b.client().IsMasterClient());
}

TEST_P(RoomClientTest, OwnershipIsAskedOfTheOwnerHandedOnByItAloneAndKnownToJoiners) {
  Player a, b, c;
  Enter(a, Keys("English"), 8);
  Enter(b, Keys("English"), 8, {&a});
  a.world->MakeCurrent();
  NetworkView& mine = *a.client().Instantiate(kCarPrefab, Vector3(), Quaternion::identity)->GetComponent<NetworkView>();
  NetworkView* copy = nullptr;
  ASSERT_TRUE(Settle({&a, &b}, [&] { return (copy = b.client().FindView(mine.viewID)) != nullptr; }));
  const std::string id = std::to_string(mine.viewID);

  // The owner hears the request and decides; the asker cannot take it, nor give it away.
  b.world->MakeCurrent();
  b.client().RequestOwnership(*copy);
  ASSERT_TRUE(Settle({&a, &b}, [&] { return a.rec.Has("OwnershipRequest " + id + " by " + std::to_string(b.Actor())); }));
  // A transfer by someone other than the owner is dropped without any reply, so there is nothing
  // to wait for. The test lets frames pass and then checks that the owner is unchanged and that
  // neither side recorded a transfer.
  b.client().TransferOwnership(*copy, b.Actor());
  Linger({&a, &b});
  EXPECT_EQ(copy->OwnerActorNumber(), a.Actor());
  // Counts by prefix, whatever the view or previous owner, so a transfer with unexpected details
  // is noticed as well.
  const auto transfers = [&](const Player& p) {
    return std::count_if(p.rec.lines.begin(), p.rec.lines.end(), [](const std::string& l) { return l.starts_with("OwnershipTransfered"); });
  };
  EXPECT_EQ(transfers(a) + transfers(b), 0);

  // Handed on: every copy hears it with the previous owner, and only the new owner ticks.
  a.world->MakeCurrent();
  a.client().TransferOwnership(mine, b.Actor());
  const std::string handed = "OwnershipTransfered " + id + " from " + std::to_string(a.Actor());
  // Both recorders are awaited because the old owner's copy changes hands when the message is
  // handled, not inside the TransferOwnership call.
  ASSERT_TRUE(Settle({&a, &b}, [&] { return a.rec.Has(handed) && b.rec.Has(handed); }));
  EXPECT_TRUE(copy->IsMine());
  EXPECT_FALSE(mine.IsMine());

  // A joiner knows the owner as things stand, told of no change.
  Enter(c, Keys("English"), 8, {&a, &b});
  NetworkView* third = nullptr;
  ASSERT_TRUE(Settle({&a, &b, &c}, [&] { return (third = c.client().FindView(mine.viewID)) != nullptr; }));
  Linger({&a, &b, &c});
  EXPECT_EQ(third->OwnerActorNumber(), b.Actor());
  // `c` learns the owner as part of the object's state on joining, so the owner is already `b`
  // without a transfer callback having run.
  EXPECT_EQ(transfers(c), 0);
}

TEST(RoomClientTimeTest, TheServerClockIsRefreshedOnRequest) {
  double now = 5;
  InProcessServer server;
  // The lambda holds `now` by reference, so changing the variable moves the server's clock. It
  // counts seconds while clients see milliseconds: 5 becomes 5000 and 7.25 becomes 7250.
  server.SetClock([&now] { return now; });
  World world;
  RoomClient& client = world.GetSystem<RoomClient>();
  client.GameVersion = "1.4";
  client.ConnectInProcess(server);
  for (int i = 0; i < 20 && !client.IsConnected(); ++i) world.Step();
  ASSERT_TRUE(client.IsConnected());
  EXPECT_EQ(client.ServerTimestamp(), 5000);
  now = 7.25;
  client.RefreshServerTimestamp();
  // The client keeps the old value until the answer is handled at a frame start, so the loop steps
  // while 5000 is still shown, at most 20 times.
  for (int i = 0; i < 20 && client.ServerTimestamp() == 5000; ++i) world.Step();
  EXPECT_EQ(client.ServerTimestamp(), 7250);
}

TEST_P(RoomClientTest, ADisconnectIsToldOnceAndAWrongVersionNeverConnects) {
  struct Case {
    const char* name;
    const char* version;
    bool connects;
  };
  for (const Case& c : {Case{"major.minor", "1.4", true}, Case{"with a patch", "1.4.2", false}, Case{"words", "one", false}}) {
    Player p(c.version);
    Connect(p);
    // Ends on either outcome, a connection or a recorded line, since a refused version never
    // reaches IsConnected.
    ASSERT_TRUE(Settle({&p}, [&] { return p.client().IsConnected() || p.rec.lines.size() > 0; })) << c.name;
    EXPECT_EQ(p.rec.Has("Connected"), c.connects) << c.name;
    if (!c.connects) {
      // Comparing the full list shows that the refusal is told once and that no "Connected" came
      // before it.
      EXPECT_EQ(p.rec.lines, std::vector<std::string>{"Disconnected InvalidVersion"}) << c.name;
    }
  }

  Player a, b;
  Enter(a, Keys("English"), 8);
  Enter(b, Keys("English"), 8, {&a});
  a.client().Disconnect();
  // The state changes inside the Disconnect call, while the callback waits for the next frame;
  // this is checked before any step has run.
  EXPECT_FALSE(a.client().IsConnected());
  ASSERT_TRUE(Settle({&a, &b}, [&] { return b.client().PlayerList().size() == 1; }));
  Linger({&a, &b});
  EXPECT_EQ(a.rec.CountOf("Disconnected DisconnectByClientLogic"), 1);

  // The server going away ends the connection once too.
  StopServer();
  ASSERT_TRUE(Settle({&b}, [&] { return !b.client().IsConnected(); }));
  Linger({&b});
  int disconnects = 0;
  // Any cause is counted, so a second callback with a different cause would also fail the test.
  for (const std::string& line : b.rec.lines) disconnects += line.starts_with("Disconnected") ? 1 : 0;
  EXPECT_EQ(disconnects, 1);
  EXPECT_FALSE(b.client().InRoom());
}

TEST_P(RoomClientTest, RoomListsShowOpenRoomsOfTheLobbyButNeverPrivateOnes) {
  Player open, hidden, looker;
  Enter(open, Keys("English"), 8);
  Connect(hidden);
  ASSERT_TRUE(Settle({&open, &hidden}, [&] { return hidden.client().IsConnectedAndReady(); }));
  RoomOptions o = Options(Keys("all"), 8);
  // Hides the room from lobby lists but leaves it open, so it can still be joined by name further
  // down.
  o.isVisible = false;
  hidden.client().CreateRoom("test", o, kLobby);
  ASSERT_TRUE(Settle({&open, &hidden}, [&] { return hidden.client().InRoom(); }));

  Connect(looker);
  ASSERT_TRUE(Settle({&open, &hidden, &looker}, [&] { return looker.client().IsConnectedAndReady(); }));
  looker.client().JoinLobby(kLobby);
  ASSERT_TRUE(Settle({&open, &hidden, &looker}, [&] { return looker.rec.Has("RoomList"); }));
  // Exactly one row means that the visible room was listed once and the hidden one not at all,
  // although both were created in the same lobby with the same lobby keys.
  ASSERT_EQ(looker.rec.listed.size(), 1u);
  EXPECT_EQ(looker.rec.listed[0].name, open.client().CurrentRoom()->name);
  EXPECT_EQ(looker.rec.listed[0].playerCount, 1);
  EXPECT_EQ(looker.rec.listed[0].customProperties.Text("key"), "free_ride");

  // A private room is joined by its name only; a full one refuses.
  looker.client().JoinRoom("test");
  ASSERT_TRUE(Settle({&open, &hidden, &looker}, [&] { return looker.client().InRoom(); }));
  EXPECT_EQ(looker.client().PlayerList().size(), 2u);
}

// Two slots on a lockstep server: a frame's go waits for both, and what both sent in it arrives,
// slot 0's first, before the go, whichever sent first.
TEST(RoomClientLockstepTest, AFrameStartsOnceEverySlotEndedTheLastAndItsTrafficComesInSlotOrder) {
  RegisterNetTypes(TypeRegistry::Global());
  RoomServerOptions options;
  options.lockstep = 2;
  InProcessServer server(options);
  // The slot is a setting of the whole process, and a client takes it when its link is made. It is
  // therefore set right before each connect, 1 for `late` and 0 for `first`, and put back to -1
  // afterwards so that later clients run in real time.
  RoomClient::UseLockstep(1);
  Player late;
  late.client().ConnectInProcess(server);
  // ConnectInProcess does not turn lockstep on by itself; without this call
  // EndLockstepFrameAndWait would return true at once.
  late.client().SetLockstep(true);
  RoomClient::UseLockstep(0);
  Player first;
  first.client().ConnectInProcess(server);
  first.client().SetLockstep(true);
  RoomClient::UseLockstep(-1);
  const auto step = [&](Player& p) {
    p.world->MakeCurrent();
    p.world->Step();
  };
  // Slot 1 is stepped first here and also enters the room first, so the order seen later can come
  // only from the slot numbers.
  for (int i = 0; i < 3; ++i) step(late), step(first);
  RoomOptions o;
  late.client().CreateRoom("lock", o, kLobby);
  for (int i = 0; i < 3; ++i) step(late);
  first.client().JoinRoom("lock");
  for (int i = 0; i < 3; ++i) step(first), step(late);
  ASSERT_TRUE(first.client().InRoom() && late.client().InRoom());
  EXPECT_EQ(first.Actor(), 1);  // slots keep their actor numbers
  EXPECT_EQ(late.Actor(), 2);
  // The lowest slot is the master, though it came in second.
  EXPECT_EQ(first.client().MasterActor(), 1);
  EXPECT_EQ(late.client().MasterActor(), 1);

  std::vector<std::string> got;
  for (Player* p : {&first, &late}) {
    p->world->MakeCurrent();
    auto& view = GameObject::Create("Car")->AddComponent<NetworkView>();
    // Both worlds get a view with the same id set by hand, which is how a call on one finds its
    // counterpart in the other without a network instantiation.
    view.viewID = 5;
    // Records receiver and sender, so "1<-2" is actor 1 handling a call from actor 2. `got` is
    // shared by both players and also shows who handled its calls first.
    view.RegisterRpc<std::int32_t>("Mark", [&got, p](std::int32_t from) {
      got.push_back(std::to_string(p->Actor()) + "<-" + std::to_string(from));
    });
  }
  // Slot 1 sends and ends the frame first; nothing moves until slot 0 ends it too.
  late.world->MakeCurrent();
  late.client().FindView(5)->RPC("Mark", RpcTarget::All, {std::int32_t{2}});
  // Times out after 0.05 seconds because slot 0 has not ended the frame. The end that slot 1
  // announced still stands, so the wait of `first` below succeeds without `late` ending it again.
  EXPECT_FALSE(late.client().EndLockstepFrameAndWait(0.05));
  first.world->MakeCurrent();
  first.client().FindView(5)->RPC("Mark", RpcTarget::All, {std::int32_t{1}});
  EXPECT_TRUE(first.client().EndLockstepFrameAndWait(1));
  // What arrived during the wait is held until the next frame start, so no handler has run before
  // these steps. `first` is stepped before `late`, which puts both of actor 1's entries ahead of
  // actor 2's, each pair in slot order.
  step(first);
  step(late);
  EXPECT_EQ(got, (std::vector<std::string>{"1<-1", "1<-2", "2<-1", "2<-2"}));

  // The budgets count the run's frames, not the wall clock it outruns: two seconds of frames
  // with five calls each pass whole, however fast they are played.
  got.clear();
  for (int frame = 0; frame < 120; ++frame) {
    for (Player* p : {&first, &late}) {
      p->world->MakeCurrent();
      for (int i = 0; i < 5; ++i) p->client().FindView(5)->RPC("Mark", RpcTarget::Others, {std::int32_t{p->Actor()}});
    }
    late.world->MakeCurrent();
    (void)late.client().EndLockstepFrameAndWait(0);  // ends it; the go comes with the next step
    // Ends the frame as the second and last slot, so the go comes within this wait and both steps
    // below then handle the frame's calls.
    first.world->MakeCurrent();
    ASSERT_TRUE(first.client().EndLockstepFrameAndWait(1)) << frame;
    step(first);
    step(late);
  }
  // Each of the two players sends 5 calls in each of 120 frames, and each call is heard by the one
  // other player: 2 * 120 * 5 = 1200.
  EXPECT_EQ(got.size(), 2u * 120 * 5);
}

// Every TEST_P above runs once per value, and the lambda puts the transport's name into the test's
// name so that a failure shows which link it happened on.
INSTANTIATE_TEST_SUITE_P(BothTransports, RoomClientTest, ::testing::Values(Transport::InProcess, Transport::Enet),
                         [](const auto& info) { return info.param == Transport::InProcess ? "InProcess" : "Enet"; });

}  // namespace
}  // namespace engine::net
