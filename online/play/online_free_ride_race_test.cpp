// Online races on a real in-process room: each player is its own world with the race scene
// (a race under the online mission manager, its start places and finish point, a car), and a
// scripted peer in the same room plays the hostile player.
#include "online/play/online_free_ride_race.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/player_coins.h"
#include "core/global_events.h"
#include "core/spawn_points.h"
#include "driving/car_record.h"
#include "driving/play_scene_services.h"
#include "engine/log/debug.h"
#include "engine/net/loopback_room.h"
#include "engine/net/net_message.h"
#include "engine/net/network.h"
#include "engine/net/network_view.h"
#include "engine/net/room_callback_behaviour.h"
#include "engine/net/room_client.h"
#include "engine/net/scripted_peer.h"
#include "engine/object/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/runtime/world.h"
#include "engine/testing/reset_fixture.h"
#include "engine/widgets/text.h"
#include "missions/countdown_controller.h"
#include "missions/race_waypoint.h"
#include "online/drivo_network.h"
#include "online/play/online_free_ride_race_trigger.h"
#include "online/play/online_mission_manager.h"

namespace {

using engine::net::RpcTarget;
using engine::net::RpcValue;
// The id given to the view on "Online" in each world and to the peer's calls. It has to be the
// same everywhere, or a scripted call would not address the race's view.
constexpr int kRaceView = 900;
// Matches the race's default bet, which Join leaves as it is; change one and the expected coin
// changes no longer fit.
constexpr int kBet = 1000;

// What the connection tells the online mode, handed on to the manager as the free ride does.
class ManagerLink final : public engine::net::RoomCallbackBehaviour {
 public:
  // Join sets this before it connects to the room; the callbacks below use it without a null
  // check.
  OnlineMissionManager* manager = nullptr;
  void OnRoomPropertiesUpdate(const engine::net::Properties& changed, int sender) override {
    manager->OnCustomNexoRoomPropertiesChanged(changed, sender);
  }
  void OnPlayerLeftRoom(const engine::net::NetPlayer& player) override { manager->OnPlayerDisconnected(player); }
  void OnMasterClientSwitched(const engine::net::NetPlayer& master) override { manager->OnNexoMasterClientSwitched(master); }
};

// One player's whole world together with what its event handlers recorded. The handlers and the
// tests hold references to it, so it lives behind a unique_ptr and stays put while players_ grows.
struct Player {
  std::unique_ptr<engine::World> world = std::make_unique<engine::World>();
  OnlineFreeRideRace* race = nullptr;
  OnlineMissionManager* manager = nullptr;
  engine::Text* sign = nullptr;
  engine::GameObject* car = nullptr;
  // Filled by Join once the car exists; the currentCar hook hands out its address, so it must stay
  // alive as long as the world does.
  CarRecord record;
  std::vector<int> coinChanges;
  std::vector<MissionResult> missionEnds;
  std::vector<bool> results;
};

// Runs several worlds in one process. Only one world is current at a time, so a test wraps its
// calls on a race in In(), and lets time and messages move on with Step().
class OnlineRaceTest : public engine::testing::ResetFixture {
 protected:
  void SetUp() override {
    ResetFixture::SetUp();
    // The sink captures this fixture, so the token is kept to remove it in TearDown before the
    // fixture goes away.
    logToken_ = engine::Debug::AddSink([this](const engine::LogEntry& e) { log_.push_back(e.message); });
    PlaySceneServices::Hooks hooks;
    // One hook serves all players, so it finds the car by the current world. With the wrong world
    // current, a race would be given another player's car; with none of theirs current it gets
    // null.
    hooks.currentCar = [this]() -> const CarRecord* {
      for (auto& p : players_)
        if (p->world.get() == &engine::World::Current()) return &p->record;
      return nullptr;
    };
    PlaySceneServices::Install(std::move(hooks));
  }
  void TearDown() override {
    // The worlds go first, while the hook and the log sink they may still use are installed.
    NewRoom();
    PlaySceneServices::Uninstall();
    engine::Debug::RemoveSink(logToken_);
    ResetFixture::TearDown();
  }
  // Everybody leaves; a new room.
  void NewRoom() {
    // Each world is made current before it is destroyed, so that code running during destruction
    // sees its own world. The Player outlives its world because the handlers subscribed in Join
    // refer to it.
    for (auto& p : players_) {
      p->world->MakeCurrent();
      p->world.reset();
    }
    players_.clear();
    // The peer was built on the old room, so it goes before that room is replaced. References
    // returned by earlier Join or Peer calls are dead after this; the tests that loop over cases
    // join anew each time.
    peer_.reset();
    room_ = std::make_unique<engine::net::LoopbackRoom>();
  }
  // The hostile player joins after the others, so that it is never the master client.
  engine::net::ScriptedPeer& Peer() {
    // The peer joins at the first call, so a test that later reads the calls it received has to
    // call this beforehand, even if it ignores the result.
    if (!peer_) peer_ = std::make_unique<engine::net::ScriptedPeer>(*room_);
    return *peer_;
  }

  // A player joins the room with the race scene: `places` start places, the finish 400 m on.
  Player& Join(int places = 4, float maxRaceTime = 30) {
    auto& p = *players_.emplace_back(std::make_unique<Player>());
    p.world->MakeCurrent();
    engine::GameObject::Create("Countdown")->AddComponent<CountdownController>();
    engine::GameObject* online = engine::GameObject::Create("Online");
    // The view sits on the parent, and the race below it is reached through that parent, as the
    // forged stake in the first test shows with GetComponentInParent.
    online->AddComponent<engine::net::NetworkView>().viewID = kRaceView;
    p.manager = &online->AddComponent<OnlineMissionManager>();
    engine::GameObject* raceObject = engine::GameObject::Create("race_400");
    raceObject->transform().SetParent(&online->transform(), false);
    engine::GameObject* spawn = engine::GameObject::Create("Spawn");
    spawn->transform().SetParent(&raceObject->transform(), false);
    // Places stand 4 m apart along x, so place 1 is at (4, 0, 0). Their number is also the
    // registration limit: with 2 places a third player is declined.
    for (int i = 0; i < places; ++i) {
      engine::GameObject* place = engine::GameObject::Create("Place" + std::to_string(i));
      place->transform().SetParent(&spawn->transform(), false);
      place->transform().SetLocalPosition({4.0f * i, 0, 0});
    }
    engine::GameObject* finish = engine::GameObject::Create("Finish");
    finish->transform().SetParent(&raceObject->transform(), false);
    // Tests win by moving the car to z = 395 or 398, which is 5 m or 2 m short of this point and
    // inside the 10 m arrival distance.
    finish->transform().SetLocalPosition({0, 0, 400});
    p.race = &raceObject->AddComponent<OnlineFreeRideRace>();
    // This id is also the name of the room property holding the record, so it has to be the same
    // in all worlds and in the records the tests write by hand.
    p.race->missionID = "race_400";
    p.race->maxRaceTime = maxRaceTime;
    p.race->spawn.Reset(&spawn->AddComponent<SpawnPoints>());
    p.race->finish.Reset(&finish->AddComponent<RaceWaypoint>());
    engine::GameObject* zone = engine::GameObject::Create("Trigger");
    zone->transform().SetParent(&raceObject->transform(), false);
    zone->AddComponent<engine::BoxCollider>();
    auto& trigger = zone->AddComponent<OnlineFreeRideRaceTrigger>();
    trigger.race.Reset(p.race);
    p.sign = &engine::GameObject::Create("Sign")->AddComponent<engine::Text>();
    trigger.text.Reset(p.sign);
    p.race->trigger.Reset(&trigger);
    p.manager->missions.emplace_back(p.race);
    online->AddComponent<ManagerLink>().manager = p.manager;
    p.car = engine::GameObject::Create("Car");
    // The scene has no ground, so with gravity the car would fall away from where the test put it.
    p.car->AddComponent<engine::Rigidbody>().useGravity = false;
    p.record = CarRecord(*p.car);
    // Subscribed while this player's world is current, so that the lists of two players can be
    // told apart although the coin store is shared by the process.
    PlayerCoins::onCoinsChange.Subscribe([&p](std::int32_t change) { p.coinChanges.push_back(change); });
    GlobalEvents::onMissionEnd.Subscribe([&p](BaseMission*, MissionResult r) { p.missionEnds.push_back(r); });
    OnlineFreeRideRace::onRaceFinished.Subscribe([&p](OnlineFreeRideRace*, bool won) { p.results.push_back(won); });
    // Connecting comes after the scene and the handlers are complete, so nothing the room delivers
    // finds them half built.
    engine::net::Network::ConnectLoopback(*room_);
    // Only the first player, who creates the room, writes the fresh record; a later joiner doing
    // so would wipe the registrations already made.
    if (players_.size() == 1) OnlineFreeRideRace::InitializeRacesProperties({p.race});
    p.manager->OnJoinRoom();
    Step(0.1f);
    return p;
  }

  // Every world runs frame by frame for that long.
  void Step(float seconds) {
    // Converts to frames at 60 per second, rounded to the nearest: 0.1 s gives 6 frames and 0.2 s
    // gives 12.
    const int frames = static_cast<int>(seconds * 60 + 0.5f);
    // The frame loop is the outer one, so all players advance together and no world runs ahead of
    // the messages of the others. The last player's world is left current.
    for (int f = 0; f < frames; ++f)
      for (auto& p : players_) {
        p->world->MakeCurrent();
        p->world->Step();
      }
    // The peer is polled once, after all the frames, so the calls it received can be read when
    // Step returns.
    if (peer_) peer_->Poll();
  }
  template <class F>
  void In(Player& p, F&& f) {
    // The world stays current afterwards; nothing restores the one before.
    p.world->MakeCurrent();
    f();
  }
  int Actor(Player& p) {
    p.world->MakeCurrent();
    return p.world->GetSystem<engine::net::RoomClient>().LocalActorNumber();
  }
  std::string Record(Player& p) {
    p.world->MakeCurrent();
    // This is the player's own local copy of the record, so comparing the copies of two players
    // shows whether a change reached both.
    return p.race->state.ToJson();
  }
  bool Logged(const std::string& text) const {
    // The log is shared by all worlds and matched by substring: a hit says that a line was
    // written, not by which player, and it may stem from an earlier step unless log_ was cleared.
    for (const std::string& line : log_)
      if (line.find(text) != std::string::npos) return true;
    return false;
  }
  // Both register and mark themselves ready; the ready countdown then runs.
  void RegisterAndReady(Player& a, Player& b) {
    // The first player's request is settled before the second one asks, so a becomes the host at
    // place 0 and b gets place 1. Two ready players meet the minimum of 2, and on return the ready
    // countdown has already used up about 0.2 s.
    In(a, [&] { a.race->RequestEnterRace(); });
    Step(0.2f);
    In(b, [&] { b.race->RequestEnterRace(); });
    Step(0.2f);
    In(a, [&] { a.race->ChangeReadyState(true); });
    In(b, [&] { b.race->ChangeReadyState(true); });
    Step(0.2f);
  }

  // Declared before the players and the peer, so that it is destroyed after them.
  std::unique_ptr<engine::net::LoopbackRoom> room_ = std::make_unique<engine::net::LoopbackRoom>();
  std::vector<std::unique_ptr<Player>> players_;
  std::unique_ptr<engine::net::ScriptedPeer> peer_;
  std::vector<std::string> log_;
  int logToken_ = -1;
};

TEST(OnlineMissionState, WritesItsMembersInOrderAndReadsOnlyWholeEvenRecords) {
  OnlineMission::State fresh;
  EXPECT_EQ(fresh.ToJson(), R"({"started":false,"finished":false,"host":-1,"keys":[],"valsSpawn":[],"valsReady":[]})");

  OnlineMission::State two;
  // The first player added becomes the host, and the second does not replace it. The three arrays
  // run in parallel in the order of adding, not sorted: index 0 is actor 7 at place 0, index 1 is
  // actor 3 at place 1.
  two.AddPlayer(7, false, 0);
  two.AddPlayer(3, true, 1);
  EXPECT_EQ(two.host, 7);
  const std::string text = two.ToJson();
  EXPECT_EQ(text, R"({"started":false,"finished":false,"host":7,"keys":[7,3],"valsSpawn":[0,1],"valsReady":[false,true]})");
  std::optional<OnlineMission::State> back = OnlineMission::State::FromJson(text);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->players, (std::vector<std::pair<int, bool>>{{7, false}, {3, true}}));
  EXPECT_EQ(back->spawns, (std::vector<std::pair<int, int>>{{7, 0}, {3, 1}}));
  back->RemovePlayer(7);
  EXPECT_EQ(back->host, 7);  // removing the host leaves it named
  back->RemoveAllPlayers();
  EXPECT_EQ(back->host, -1);

  struct Case {
    const char* name;
    const char* text;
  };
  // Each text must be rejected as a whole; a record read in part would leave a player without a
  // place or a ready flag.
  const Case unreadable[] = {
      {"uneven arrays", R"({"started":false,"finished":false,"host":7,"keys":[7,3],"valsSpawn":[0],"valsReady":[false,true]})"},
      {"repeated actor", R"({"started":false,"finished":false,"host":7,"keys":[7,7],"valsSpawn":[0,1],"valsReady":[false,true]})"},
      {"wrong kind", R"({"started":"yes","finished":false,"host":7,"keys":[],"valsSpawn":[],"valsReady":[]})"},
      {"broken", R"({"started":false,"keys":[7,)"},
  };
  for (const Case& c : unreadable) EXPECT_FALSE(OnlineMission::State::FromJson(c.text)) << c.name;
}

TEST_F(OnlineRaceTest, TwoPlayersRegisterReadyCountDownRaceAndTheWinnerTakesTheLosersStakeOnce) {
  Player& a = Join();
  Player& b = Join();
  const int actorA = Actor(a), actorB = Actor(b);

  // A asks first and so becomes the host, which the record below confirms.
  In(a, [&] { a.race->RequestEnterRace(); });
  Step(0.2f);
  In(b, [&] { b.race->RequestEnterRace(); });
  Step(0.2f);
  EXPECT_TRUE(a.race->IsRegistered);
  EXPECT_TRUE(b.race->IsRegistered);
  // Read from B's copy although A is the host, so this also proves that the change travelled
  // through the room.
  EXPECT_EQ(Record(b), "{\"started\":false,\"finished\":false,\"host\":" + std::to_string(actorA) + ",\"keys\":[" +
                           std::to_string(actorA) + "," + std::to_string(actorB) +
                           "],\"valsSpawn\":[0,1],\"valsReady\":[false,false]}");
  EXPECT_TRUE(b.car->GetComponent<engine::Rigidbody>()->isKinematic);  // frozen at its place
  EXPECT_EQ(b.car->transform().Position(), engine::Vector3(4, 0, 0));

  // One ready player starts nothing; the second starts the ready countdown on both.
  In(a, [&] { a.race->ChangeReadyState(true); });
  Step(1);
  EXPECT_FALSE(a.race->readyCountdown);
  EXPECT_FALSE(b.race->readyCountdown);
  In(b, [&] { b.race->ChangeReadyState(true); });
  Step(0.1f);
  EXPECT_TRUE(a.race->readyCountdown);
  EXPECT_TRUE(b.race->readyCountdown);
  // The first half second is taken off as soon as the countdown starts. After 0.1 s the timer
  // reads 29.5; 10 s later 21 steps have been taken, 30 - 10.5 = 19.5.
  EXPECT_EQ(b.race->readyTimer, 29.5f);
  Step(10);
  EXPECT_EQ(b.race->readyTimer, 19.5f);  // half a second off every half second
  // Brings the countdown to about 29.5 s, just short of the start; the next 0.7 s carries it past
  // 30 s.
  Step(19.4f);
  EXPECT_FALSE(a.race->Started());
  Step(0.7f);  // 30 s on: the host's start call, the three-step countdown begins
  EXPECT_TRUE(Logged("Race race_400 started"));
  EXPECT_TRUE(a.race->Started());
  EXPECT_TRUE(b.race->Started());
  EXPECT_TRUE(b.car->GetComponent<engine::Rigidbody>()->isKinematic == false);
  // About 5.7 s after the start the cars are still held, and a second later they are released.
  // This is why other tests allow 6.5 s for the three-step countdown.
  Step(5.5f);
  EXPECT_EQ(b.race->lastStarted, 0);  // still counting down
  Step(1);
  EXPECT_GT(b.race->lastStarted, 0);  // released

  // A reaches the finish first: SUCCESS at the arrival and with the result; B once.
  In(a, [&] { a.car->transform().SetPosition({0, 0, 395}); });
  Step(0.5f);
  EXPECT_EQ(a.results, std::vector<bool>{true});
  EXPECT_EQ(b.results, std::vector<bool>{false});
  EXPECT_EQ(a.missionEnds, (std::vector<MissionResult>{MissionResult::SUCCESS, MissionResult::SUCCESS}));
  EXPECT_EQ(b.missionEnds, std::vector<MissionResult>{MissionResult::SUCCESS});
  EXPECT_EQ(b.coinChanges, std::vector<int>{-kBet});
  EXPECT_EQ(a.coinChanges, std::vector<int>{kBet});
  EXPECT_FALSE(a.race->IsRegistered);

  // Forged stakes change nothing: again from the loser, from a player who never raced, for
  // another amount, and one naming someone else as the winner.
  struct Forgery {
    const char* name;
    std::function<void()> send;
  };
  // All of these name A as the winner, so only the sender and the state of the debt can rule them
  // out. B's stake has been credited once already, and the peer, which joins here at its first
  // use, was no runner in this race.
  const Forgery forgeries[] = {
      {"twice", [&] { In(b, [&] { engine::net::Network::Client().Send(*b.race->GetComponentInParent<engine::net::NetworkView>(), "RecieveBetFromOpponentRPC", RpcTarget::Others, {actorA, kBet}); }); }},
      {"unregistered", [&] { Peer().Send(kRaceView, "RecieveBetFromOpponentRPC", RpcTarget::Others, {actorA, kBet}); }},
      {"999999", [&] { Peer().Send(kRaceView, "RecieveBetFromOpponentRPC", RpcTarget::Others, {actorA, 999999}); }},
  };
  for (const Forgery& f : forgeries) {
    f.send();
    Step(0.2f);
    // The list is not cleared between forgeries, so it must still hold just the one real credit.
    EXPECT_EQ(a.coinChanges, std::vector<int>{kBet}) << f.name;
  }
}

TEST_F(OnlineRaceTest, NobodyArrivingInTimeMakesEveryonePayWhatTheyCanAndNobodyCredited) {
  struct Case {
    const char* name;
    int coins;
    std::vector<int> paid;
  };
  // The stake is 1000: a player with 5000 pays it in full, while one with 500 pays nothing rather
  // than a part.
  const Case cases[] = {{"enough coins", 5000, {-kBet}}, {"short of coins", 500, {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NewRoom();
    Player& a = Join();
    Player& b = Join();
    // The peer has to be in the room before the race is decided, because its list of received
    // calls is checked at the end.
    Peer();
    PlayerCoins::SetCoins(c.coins);
    RegisterAndReady(a, b);
    // Cleared after the coins were set and the players registered, so that only changes caused by
    // the race are compared.
    a.coinChanges.clear();
    b.coinChanges.clear();
    // Ready countdown of 30 s, three-step countdown, then the race time of 30 s, each with a small
    // margin. No car is moved, so the race runs out of time.
    Step(30.5f + 6.5f + 30.5f);
    EXPECT_EQ(a.results, std::vector<bool>{false});
    EXPECT_EQ(b.results, std::vector<bool>{false});
    EXPECT_EQ(a.coinChanges, c.paid);
    EXPECT_EQ(b.coinChanges, c.paid);
    const std::vector<engine::net::ReceivedCall> decided = Peer().CallsOf("OnRaceFinishedRPC");
    // Exactly one decision may go out although two players run out of time together; the winner -1
    // stands for nobody.
    ASSERT_EQ(decided.size(), 1u);
    EXPECT_EQ(decided[0].args, std::vector<RpcValue>{-1});
  }
}

TEST_F(OnlineRaceTest, AnAcceptanceThatComesAfterTheWaitLeavesAgainAndTheHostRemovesThePlayer) {
  Player& a = Join();
  Player& b = Join();
  const int actorB = Actor(b);
  Peer();
  // Both lines run before any world takes another frame, so the answer is bound to arrive when B
  // has already stopped waiting.
  In(b, [&] {
    b.race->RequestEnterRace();
    b.race->waitingForEnteringRace = false;  // as after the 15 s without an answer
  });
  Step(0.5f);
  EXPECT_FALSE(b.race->IsRegistered);
  const std::vector<engine::net::ReceivedCall> exits = Peer().CallsOf("OnPlayerExitRPC");
  // B answers the late acceptance with an exit call under its own number. Without it, B would go
  // on holding a place in the record while not taking part.
  ASSERT_EQ(exits.size(), 1u);
  EXPECT_EQ(exits[0].args, std::vector<RpcValue>{actorB});
  EXPECT_FALSE(a.race->state.ContainsPlayer(actorB));
  EXPECT_FALSE(b.race->state.ContainsPlayer(actorB));
}

TEST_F(OnlineRaceTest, AHostLostAfterAnArrivalHearsTheClaimAgainFromTheNewHostWhoDecides) {
  Player& a = Join();  // the master, not racing
  Player& b = Join();  // registers first: the host
  Player& c = Join();
  const int actorC = Actor(c);
  Peer();
  RegisterAndReady(b, c);
  Step(30.5f + 6.5f);
  ASSERT_GT(c.race->lastStarted, 0);
  // C arrives and its claim is on its way when the host drops out, before deciding.
  In(c, [&] { c.car->transform().SetPosition({4, 0, 395}); });
  // Only C's world runs for these frames: C notices its arrival and sends the claim, while B, the
  // host, gets no frame in which to decide on it before it disconnects.
  for (int f = 0; f < 3; ++f) In(c, [&] { c.world->Step(); });
  In(b, [&] { engine::net::Network::Client().Disconnect(); });
  Step(1);
  EXPECT_TRUE(Logged("New race host is " + std::to_string(actorC)));
  std::vector<std::vector<RpcValue>> claims;
  for (const auto& call : Peer().CallsOf("FinishRaceRequestRPC")) claims.push_back(call.args);
  // The same claim shows up twice, first for the host that was lost and again after C became the
  // host. Without the repeat the arrival would be lost with B.
  EXPECT_EQ(claims, (std::vector<std::vector<RpcValue>>{{actorC}, {actorC}}));
  EXPECT_EQ(c.results, std::vector<bool>{true});
  // Read from A, who did not race: the decided race is marked finished and its players and host
  // are cleared.
  EXPECT_EQ(Record(a), R"({"started":false,"finished":true,"host":-1,"keys":[],"valsSpawn":[],"valsReady":[]})");
}

TEST_F(OnlineRaceTest, ALoserShortOfCoinsPaysNothingWhileTheWinnerIsCreditedAllTheSame) {
  Player& a = Join();
  Player& b = Join();
  RegisterAndReady(a, b);
  Step(30.5f + 6.5f);
  PlayerCoins::SetCoins(500);  // the store is one for the whole process: both are short now
  a.coinChanges.clear();
  b.coinChanges.clear();
  In(b, [&] { b.car->transform().SetPosition({0, 0, 398}); });
  Step(0.5f);
  EXPECT_EQ(b.results, std::vector<bool>{true});
  EXPECT_TRUE(a.coinChanges.empty());
  // The credit does not depend on the loser having paid: A's list stays empty, and B still gains
  // the full 1000.
  EXPECT_EQ(b.coinChanges, std::vector<int>{kBet});
}

TEST_F(OnlineRaceTest, RegistrationIsDeclinedOnceHalfTheReadyTimeIsGoneOrEveryPlaceIsHeld) {
  struct Case {
    const char* name;
    int places;
    float wait;  // after both are ready
  };
  // In the first case two of four places are free, so only the time can be the reason: after more
  // than 15 s the timer is below half of 30. In the second case the countdown has barely begun, so
  // only the full places can be.
  const Case cases[] = {{"ready countdown at 15 s", 4, 15.1f}, {"every place held", 2, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NewRoom();
    Player& a = Join(c.places);
    Player& b = Join(c.places);
    Player& late = Join(c.places);
    RegisterAndReady(a, b);
    Step(c.wait);
    // Also brings the peer into this case's new room, in time to hear the answer to the late
    // player.
    Peer().ClearCalls();
    In(late, [&] { late.race->RequestEnterRace(); });
    Step(0.2f);
    EXPECT_FALSE(late.race->IsRegistered);
    std::vector<engine::net::ReceivedCall> answers = Peer().CallsOf("OnPlayerRegisteredRPC");
    ASSERT_EQ(answers.size(), 1u);
    // A refusal still carries the place that would have been free: with 0 and 1 taken that is 2 of
    // four places, or -1 when there are only two places.
    EXPECT_EQ(answers[0].args, (std::vector<RpcValue>{Actor(late), false, c.places == 2 ? -1 : 2}));
    EXPECT_EQ(late.race->state.RegisteredCount(), 2);
  }
}

TEST_F(OnlineRaceTest, CallsAndRecordsFromTheWrongSenderChangeNothing) {
  Player& a = Join();
  Player& b = Join();
  const int actorA = Actor(a), actorB = Actor(b);
  Peer();
  // A becomes host and stays the only registered player, so B is a valid target for a forged place
  // or host, and A for a forged exit, ready change or win.
  In(a, [&] { a.race->RequestEnterRace(); });
  Step(0.2f);
  const std::string before = Record(b);

  engine::net::Properties forged;
  // If this were accepted, the race would count as started under a host that is not in the room.
  forged.Set("race_400", R"({"started":true,"finished":false,"host":99,"keys":[99],"valsSpawn":[0],"valsReady":[true]})");
  struct Case {
    const char* name;
    std::function<void()> send;
  };
  // The peer is neither registered, nor the host, nor the master client. The actor numbers in the
  // arguments are real ones, so a handler that trusted its arguments instead of the stamped sender
  // would let these through.
  const Case cases[] = {
      {"registration for another", [&] { Peer().Send(kRaceView, "RequestEnterRaceRPC", RpcTarget::All, {actorB}); }},
      {"ready for another", [&] { Peer().Send(kRaceView, "OnPlayerReadyChangedRPC", RpcTarget::All, {actorA, true}); }},
      {"exit for another", [&] { Peer().Send(kRaceView, "OnPlayerExitRPC", RpcTarget::All, {actorA}); }},
      {"a win for another", [&] { Peer().Send(kRaceView, "FinishRaceRequestRPC", RpcTarget::All, {actorA}); }},
      {"a time-out from an unregistered", [&] { Peer().Send(kRaceView, "FinishRaceRequestRPC", RpcTarget::All, {-1}); }},
      {"a record from a non-host", [&] { Peer().Send(engine::net::NetMessage(engine::net::Op::SetRoomProps, {forged})); }},
      {"a start from a non-host", [&] { Peer().Send(kRaceView, "StartRaceRPC", RpcTarget::All, {}); }},
      {"a place from a non-host", [&] { Peer().Send(kRaceView, "OnPlayerRegisteredRPC", RpcTarget::All, {actorB, true, 1}); }},
      {"a new host from a non-master", [&] { Peer().Send(kRaceView, "OnBecameNewHost", RpcTarget::All, {actorB}); }},
  };
  for (const Case& c : cases) {
    c.send();
    Step(0.2f);
    // The cases run on the same race without a reset, so the comparison with the first record also
    // catches a change that arrives late from an earlier case.
    EXPECT_EQ(Record(a), before) << c.name;
    EXPECT_EQ(Record(b), before) << c.name;
    EXPECT_FALSE(b.race->IsRegistered) << c.name;
    EXPECT_FALSE(b.race->Started()) << c.name;
  }

  EXPECT_TRUE(Logged("who does not host it, ignored"));
  EXPECT_TRUE(Logged("asked by actor"));

  // The host's own answer with a place the race does not have counts as a refusal.
  In(b, [&] {
    // The handler is called directly with the host as sender and B waiting, so neither the sender
    // check nor a late answer can explain the refusal. That leaves place 99, where only 0 to 3
    // exist.
    b.race->waitingForEnteringRace = true;
    b.race->OnPlayerRegisteredRPC(actorB, true, 99, actorA);
  });
  EXPECT_FALSE(b.race->IsRegistered);
}

TEST_F(OnlineRaceTest, AnUnreadableRecordFromTheHostKeepsTheOneBeforeAndIsLogged) {
  Player& a = Join();
  Player& b = Join();
  In(a, [&] { a.race->RequestEnterRace(); });
  Step(0.2f);
  const std::string before = Record(b);
  // The first has two keys but one start place, the second names the same actor twice.
  const char* const unreadable[] = {
      R"({"started":false,"finished":false,"host":1,"keys":[1,2],"valsSpawn":[0],"valsReady":[false,true]})",
      R"({"started":false,"finished":false,"host":1,"keys":[1,1],"valsSpawn":[0,1],"valsReady":[false,true]})",
  };
  for (const char* text : unreadable) {
    // Emptied for each text, so that the message from the first cannot satisfy the check for the
    // second.
    log_.clear();
    // Sent by A, who is the host, so the record passes the sender check and it is the parsing that
    // has to turn it down.
    In(a, [&] {
      engine::net::Properties record;
      record.Set("race_400", text);
      DrivoNetwork::Client().SetRoomProperties(record);
    });
    Step(0.2f);
    EXPECT_EQ(Record(b), before) << text;
    EXPECT_TRUE(Logged("[race_400]Error when parsing new state")) << text;
  }
}

TEST_F(OnlineRaceTest, ALeaverIsRemovedByTheMasterAndTheNextPlayerHostsARaceThatLostItsHost) {
  Player& a = Join();
  Player& b = Join();
  Player& c = Join();
  // B registers first and is the host, C is next in line, and A stays the master client without
  // racing.
  In(b, [&] { b.race->RequestEnterRace(); });
  Step(0.2f);
  In(c, [&] { c.race->RequestEnterRace(); });
  Step(0.2f);
  const int actorC = Actor(c);
  // The host (B) drops out of the room: the master (A) names C within one pass.
  In(b, [&] { engine::net::Network::Client().Disconnect(); });
  // The master's pass comes round about every 10 s; the extra half second makes sure one has run.
  Step(10.5f);
  EXPECT_EQ(a.race->state.host, actorC);
  EXPECT_EQ(a.race->state.RegisteredCount(), 1);
  EXPECT_TRUE(Logged("New race host is " + std::to_string(actorC)));
  // C leaves too: the started-less race is reset by the exit.
  In(c, [&] { c.race->LeaveRace(); });
  Step(0.5f);
  // The last registered player leaving before the start brings the record back to the fresh one,
  // with finished still false, unlike after a decided race.
  EXPECT_EQ(Record(a), R"({"started":false,"finished":false,"host":-1,"keys":[],"valsSpawn":[],"valsReady":[]})");
  EXPECT_TRUE(Logged("ResetRace race_400"));
  // Leaving is noted only by the player who left: A's value stays negative, while C has the time
  // of its exit.
  EXPECT_LT(a.race->lastLeft, 0.0f);
  EXPECT_GT(c.race->lastLeft, 0.0f);

  // A record that still lists someone who is gone is repaired by the master's next pass.
  In(a, [&] {
    // Changes only A's local copy. Actor 777 is not in the room; A itself is listed too, so the
    // repaired record still has a real player.
    a.race->state.AddPlayer(Actor(a), false, 0);
    a.race->state.AddPlayer(777, false, 1);
  });
  Step(10.5f);
  EXPECT_TRUE(Logged("Fix race race_400"));
  EXPECT_FALSE(a.race->state.ContainsPlayer(777));
}

TEST_F(OnlineRaceTest, AStartCallThatComesAfterThePublishedStartStillStartsTheCountdown) {
  Player& a = Join();
  Player& b = Join();
  const int actorA = Actor(a);
  RegisterAndReady(a, b);
  In(a, [&] {
    // Publishes `started` on its own, without the start call, to produce the order in which the
    // record overtakes the call.
    a.race->state.started = true;
    a.race->RefreshGlobalRaceState(false);
  });
  Step(0.2f);
  ASSERT_TRUE(b.race->state.started);
  // Stands for the host's call arriving late. If the published flag alone made B treat the race as
  // begun, this call would be dropped and the car would stay frozen.
  In(b, [&] { b.race->StartRaceRPC(actorA); });
  // Less than 7 s of the 30 s ready countdown have passed by the end of this, so the release comes
  // from the call above and not from that countdown.
  Step(6.5f);
  EXPECT_GT(b.race->lastStarted, 0);  // counted down and released, not frozen for ever
  EXPECT_FALSE(b.car->GetComponent<engine::Rigidbody>()->isKinematic);
}

TEST_F(OnlineRaceTest, TheSignShowsRegisteredPlayersOverStartPlaces) {
  Player& a = Join();
  Player& b = Join();
  In(a, [&] { a.race->ShowMission(); });
  In(a, [&] { a.race->RequestEnterRace(); });
  Step(0.2f);
  In(b, [&] { b.race->RequestEnterRace(); });
  Step(0.2f);
  // A's sign counts B as well, since the number comes from the shared record; 4 is the default
  // number of places in Join.
  EXPECT_EQ(a.sign->text, "2 / 4");
}

}  // namespace
