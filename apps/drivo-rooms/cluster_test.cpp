// Two drivo-rooms processes and, for the cluster, a redis-server of their own on a free port
// (nothing persisted): a client of one server lists and joins the other's room; a killed
// server's rooms vanish from the directory; without Redis neither server sees the other.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "apps/drivo-rooms/redis_room_directory.h"
#include "engine/net/room_client.h"
#include "engine/runtime/world.h"

extern char** environ;

namespace {

using namespace engine::net;

const TypedLobby kLobby{"lobby", LobbyType::AsyncRandomLobby};

int FreePort() {
  const int s = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
  socklen_t n = sizeof a;
  getsockname(s, reinterpret_cast<sockaddr*>(&a), &n);
  close(s);
  return ntohs(a.sin_port);
}

// Whether something listens on the loopback port.
bool Listening(int port) {
  const int s = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  a.sin_port = htons(static_cast<std::uint16_t>(port));
  const bool ok = connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
  close(s);
  return ok;
}

// A child process whose standard output the test reads line by line.
class Process {
 public:
  explicit Process(std::vector<std::string> args) {
    int fds[2];
    if (pipe(fds) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid_ = 0;
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    out_ = fdopen(fds[0], "r");
  }
  ~Process() {
    Kill(SIGTERM);
    if (out_) fclose(out_);
  }
  std::string Line() {
    char buffer[512];
    if (!out_ || !fgets(buffer, sizeof buffer, out_)) return {};
    std::string line(buffer);
    if (!line.empty() && line.back() == '\n') line.pop_back();
    return line;
  }
  void Kill(int signal) {
    if (pid_ <= 0) return;
    kill(pid_, signal);
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = 0;
  }
  bool Running() const { return pid_ > 0; }

 private:
  pid_t pid_ = 0;
  FILE* out_ = nullptr;
};

// A drivo-rooms on a free port; Port() from its first line.
struct RoomsServer {
  RoomsServer(const std::string& id, const std::string& redis) {
    std::vector<std::string> args = {DRIVO_ROOMS_BIN, "--bind", "127.0.0.1", "--port", "0", "--server-id", id, "--ttl", "1"};
    if (!redis.empty()) {
      args.push_back("--redis");
      args.push_back(redis);
    }
    process = std::make_unique<Process>(args);
    const std::string first = process->Line();
    const std::string prefix = "drivo-rooms listening on 127.0.0.1:";
    if (first.rfind(prefix, 0) == 0) port = std::stoi(first.substr(prefix.size()));
  }
  std::unique_ptr<Process> process;
  int port = 0;
};

class Recorder : public RoomCallbacks {
 public:
  void OnRoomListUpdate(const std::vector<RoomInfo>& rooms) override {
    lists.push_back(rooms);
  }
  void OnJoinRandomFailed(int, const std::string&) override { ++randomFailed; }
  void OnDisconnected(DisconnectCause) override { ++disconnects; }
  std::vector<std::vector<RoomInfo>> lists;
  int randomFailed = 0;
  int disconnects = 0;
};

struct Client {
  Client() {
    client().GameVersion = "1.4";
    client().AddCallbackTarget(rec);
  }
  RoomClient& client() { return world->GetSystem<RoomClient>(); }
  std::unique_ptr<engine::World> world = std::make_unique<engine::World>();
  Recorder rec;
};

bool Settle(std::vector<Client*> clients, const std::function<bool()>& done, int rounds = 4000) {
  for (int i = 0; i < rounds; ++i) {
    for (Client* c : clients) {
      c->world->MakeCurrent();
      c->world->Step();
    }
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return false;
}

Properties Keys() { return {{"map", std::int32_t{3}}, {"key", std::string("free_ride")}, {"language", std::string("English")}}; }

// Client a on server `first` makes a public room; client b, on `second`, lists the lobby and
// joins at random with the same keys.
struct Scene {
  Scene(int first, int second) {
    a.client().ConnectToServer("127.0.0.1", first);
    b.client().ConnectToServer("127.0.0.1", second);
    ok = Settle({&a, &b}, [&] { return a.client().IsConnectedAndReady() && b.client().IsConnectedAndReady(); });
    RoomOptions o;
    o.maxPlayers = 8;
    o.customRoomProperties = Keys();
    o.customRoomPropertiesForLobby = {"map", "key", "language"};
    a.client().CreateRoom("", o, kLobby);
    ok = ok && Settle({&a, &b}, [&] { return a.client().InRoom(); });
  }
  Client a, b;
  bool ok = false;
};

// A redis-server of the test's own on a free port, nothing persisted.
struct Redis {
  Redis() : port(FreePort()), process(Args(port)) {
    for (int i = 0; i < 200 && !Listening(port); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  static std::vector<std::string> Args(int port) {
    return {"/usr/bin/redis-server", "--port", std::to_string(port), "--bind", "127.0.0.1", "--save", "",
            "--appendonly", "no", "--daemonize", "no", "--loglevel", "warning"};
  }
  int port;
  Process process;
};

class ClusterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::filesystem::exists("/usr/bin/redis-server")) GTEST_SKIP() << "redis-server is not installed";
  }
};

TEST_F(ClusterTest, APlaceReservedForAClientThatNeverArrivesIsGivenBackAfterTheTimeToLive) {
  Redis redis;
  drivo_rooms::RedisRoomDirectory one("127.0.0.1", redis.port, "one", "127.0.0.1", 7001, 1, 1);
  drivo_rooms::RedisRoomDirectory two("127.0.0.1", redis.port, "two", "127.0.0.1", 7002, 1, 2);
  RoomInfo room;
  room.name = "r1";
  room.playerCount = 1;
  room.maxPlayers = 2;
  room.isOpen = true;
  room.customProperties = Keys();
  one.Publish("lobby", room, "1.4", {"map", "key", "language"}, false);

  // The one free place: reserved once, then the room is full for the reservation's life.
  RoomDirectory::Remote first, second, third;
  bool reserved = false;
  for (int i = 0; i < 300 && !reserved; ++i) {
    reserved = two.ReserveRandom("lobby", Keys(), 2, "1.4", first);
    if (!reserved) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ASSERT_TRUE(reserved);
  EXPECT_EQ(first.room, "r1");
  EXPECT_EQ(first.port, 7001);
  EXPECT_FALSE(two.ReserveRandom("lobby", Keys(), 2, "1.4", second));
  EXPECT_FALSE(two.ReserveNamed("r1", second));
  EXPECT_TRUE(one.List("lobby", "1.4").empty());  // a server does not list its own rooms
  ASSERT_EQ(two.List("lobby", "1.4").size(), 1u);
  EXPECT_EQ(two.List("lobby", "1.4")[0].playerCount, 2);

  // Its client never came: after the time to live the place is free again and the old ticket
  // is worthless; a fresh ticket is good once.
  std::this_thread::sleep_for(std::chrono::milliseconds(1200));
  EXPECT_EQ(two.List("lobby", "1.4")[0].playerCount, 1);
  ASSERT_TRUE(two.ReserveNamed("r1", third));
  EXPECT_FALSE(one.RedeemTicket("r1", first.ticket));
  EXPECT_TRUE(one.RedeemTicket("r1", third.ticket));
  EXPECT_FALSE(one.RedeemTicket("r1", third.ticket));
  EXPECT_TRUE(two.ReserveRandom("lobby", Keys(), 2, "1.4", second));
}

TEST_F(ClusterTest, AClientOfOneServerListsAndJoinsTheOthersRoomThroughRedisLostAndBackUntilThatServerDies) {
  auto redis = std::make_unique<Redis>();
  const int redisPort = redis->port;
  const std::string address = "127.0.0.1:" + std::to_string(redisPort);
  RoomsServer one("one", address), two("two", address);
  ASSERT_GT(one.port, 0);
  ASSERT_GT(two.port, 0);

  Scene s(one.port, two.port);
  ASSERT_TRUE(s.ok);
  const std::string room = s.a.client().CurrentRoom()->name;
  // The room reaches the directory at its next write.
  int round = 0;
  ASSERT_TRUE(Settle({&s.a, &s.b}, [&] {
    if (round++ % 100 == 0) s.b.client().GetRoomList(kLobby);
    return !s.b.rec.lists.empty() && !s.b.rec.lists.back().empty();
  }, 5000));
  EXPECT_EQ(s.b.rec.lists.back()[0].name, room);
  EXPECT_EQ(s.b.rec.lists.back()[0].customProperties.Text("language"), "English");

  s.b.client().JoinRandomRoom(Keys(), 8, kLobby);
  ASSERT_TRUE(Settle({&s.a, &s.b}, [&] { return s.b.client().InRoom(); }));
  EXPECT_EQ(s.b.client().CurrentRoom()->name, room);
  EXPECT_EQ(s.b.client().PlayerList().size(), 2u);
  EXPECT_EQ(s.b.rec.disconnects, 0);  // the move to the room's server is unseen
  ASSERT_TRUE(Settle({&s.a, &s.b}, [&] { return s.a.client().PlayerList().size() == 2; }));

  // Redis lost and back: server one offers its rooms again once it returns.
  redis->process.Kill(SIGKILL);
  Process again(Redis::Args(redisPort));
  for (int i = 0; i < 200 && !Listening(redisPort); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  Client d;
  d.client().ConnectToServer("127.0.0.1", two.port);
  ASSERT_TRUE(Settle({&s.a, &s.b, &d}, [&] { return d.client().IsConnectedAndReady(); }));
  round = 0;
  ASSERT_TRUE(Settle({&s.a, &s.b, &d}, [&] {
    if (round++ % 100 == 0) d.client().GetRoomList(kLobby);
    return !d.rec.lists.empty() && !d.rec.lists.back().empty();
  }, 6000));
  EXPECT_EQ(d.rec.lists.back()[0].name, room);

  // Server one dies without a word: after the time to live its room is gone from the lists.
  one.process->Kill(SIGKILL);
  Client c;
  c.client().ConnectToServer("127.0.0.1", two.port);
  ASSERT_TRUE(Settle({&c}, [&] { return c.client().IsConnectedAndReady(); }));
  round = 0;
  ASSERT_TRUE(Settle({&c}, [&] {
    if (round++ % 100 == 0) c.client().GetRoomList(kLobby);
    return !c.rec.lists.empty() && c.rec.lists.back().empty();
  }, 5000));
}

TEST_F(ClusterTest, WithoutRedisNeitherServerSeesTheOther) {
  RoomsServer one("one", ""), two("two", "");
  ASSERT_GT(one.port, 0);
  ASSERT_GT(two.port, 0);
  Scene s(one.port, two.port);
  ASSERT_TRUE(s.ok);
  s.b.client().GetRoomList(kLobby);
  ASSERT_TRUE(Settle({&s.a, &s.b}, [&] { return !s.b.rec.lists.empty(); }));
  EXPECT_TRUE(s.b.rec.lists.back().empty());
  s.b.client().JoinRandomRoom(Keys(), 8, kLobby);
  ASSERT_TRUE(Settle({&s.a, &s.b}, [&] { return s.b.rec.randomFailed == 1; }));
  EXPECT_FALSE(s.b.client().InRoom());
}

}  // namespace
